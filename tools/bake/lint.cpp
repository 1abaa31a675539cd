/*
 * Checks SVG elements against lists of what may be used and throws a SourceError that carries the
 * place of the mistake. `lint` judges one element by itself: its tag, then the name and the form
 * of each attribute. `lintReference` also needs the element referred to, so it can run only once
 * the ids of all files are known. Whatever is not listed is refused, so a new tag or attribute has
 * to be added to a list before the art can use it.
 */
#include "bake/lint.h"

#include <cstdlib>
#include <cstring>
#include <regex>

#include "bake/rasteriser.h"
#include "bake/sources.h"
#include "bake/svg_writer.h"

namespace pellix::bake {
namespace {

constexpr std::string_view elements =
    "svg g defs use title desc path rect circle ellipse line polyline polygon text tspan linearGradient radialGradient "
    "stop pattern clipPath mask filter feBlend feColorMatrix feComponentTransfer feComposite feConvolveMatrix "
    "feDiffuseLighting feDisplacementMap feDistantLight feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feMerge "
    "feMergeNode feMorphology feOffset fePointLight feSpecularLighting feSpotLight feTurbulence touch window";
// Unlike the names in `numbers`, these may not have a value that starts with a minus.
constexpr std::string_view sizes = "width height r rx ry fr stroke-width font-size";
constexpr std::string_view numbers =
    "x y x1 y1 x2 y2 cx cy fx fy dx dy z offset opacity fill-opacity stroke-opacity stop-opacity flood-opacity "
    "stroke-dashoffset stroke-miterlimit letter-spacing numOctaves seed slope intercept amplitude exponent scale k1 k2 "
    "k3 k4 azimuth elevation surfaceScale diffuseConstant specularConstant specularExponent count still rotation";
constexpr std::string_view colours = "fill stroke color stop-color flood-color lighting-color";
constexpr std::string_view transforms = "transform gradientTransform patternTransform";
// These pass with whatever value they have, except `d` and `viewBox`, which `soundValue` looks
// into.
constexpr std::string_view others =
    "xmlns xml:space id href d points viewBox preserveAspectRatio overflow filter clip-path mask fill-rule clip-rule "
    "stroke-linecap stroke-linejoin stroke-dasharray paint-order font-family font-weight font-style text-anchor "
    "gradientUnits spreadMethod patternUnits patternContentUnits clipPathUnits maskUnits maskContentUnits filterUnits "
    "primitiveUnits color-interpolation-filters shape-rendering in in2 result type values operator mode stdDeviation "
    "baseFrequency stitchTiles tableValues radius xChannelSelector yChannelSelector order kernelMatrix";

/// Counts the numbers at `text` and moves past them.
int countNumbers(const char*& text) {
    for (int count = 0;; ++count) {
        text += std::strspn(text, " ,\t\n");
        char* end = nullptr;
        std::strtod(text, &end);
        // `strtod` leaves `end` at the start if it finds no number. `text` then stands on the next
        // command, a stray character or the closing null, which the callers go on to look at.
        if (end == text) {
            return count;
        }
        text = end;
    }
}

// Splits path data into commands and the numbers that follow each. The data must open with a move,
// so an empty string fails, and the numbers must fill whole sets: `L 1 2 3 4` passes as two
// points, `L 1 2 3` does not. The flags of an arc have to be written apart, since `a1 1 0 01 5 5`
// counts as six numbers instead of seven.
bool soundPath(const char* data) {
    constexpr std::string_view commands = "mlhvcsqtaz";
    // The two strings must stay in step: `c` is the fifth command, and the fifth digit says that
    // it takes 6 numbers at a time.
    constexpr std::string_view arities = "2211644270";
    data += std::strspn(data, " \t\n");
    bool sound = *data == 'M' || *data == 'm';
    while (sound && *data != '\0') {
        const std::size_t command = commands.find(static_cast<char>(std::tolower(*data++)));
        const int count = countNumbers(data);
        // The -1 of an unknown letter fails both branches below. For `z`, with 0, there must be no
        // numbers at all, which also keeps 0 out of the modulo.
        const int arity = command == std::string_view::npos ? -1 : arities[command] - '0';
        sound = arity == 0 ? count == 0 : arity > 0 && count > 0 && count % arity == 0;
    }
    return sound;
}

// The patterns have to match the whole value, so `12px` and `red` are refused. References are
// still in the form `url(#id)` here, which the colour pattern lets through.
bool soundValue(std::string_view name, const char* value) {
    static const std::string number = R"([-+]?(\d+\.?\d*|\.\d+)(e-?\d+)?)";
    static const std::string more = "([ ,]+" + number + ")";
    static const std::regex length(number + "%?");
    static const std::regex colour(R"(#([0-9a-fA-F]{3}){1,2}|none|currentColor|url\(#[-\w.]+\))");
    // `translate` and `scale` take one or two numbers, `rotate` one or three, a skew one and
    // `matrix` six, so `rotate(45 8)` is refused. Functions may follow one another with white
    // space between them, but no comma.
    static const std::regex transform(R"((\s*((translate|scale)\()" + number + more + R"(?|rotate\()" + number + "(" +
                                      more + R"({2})?|skew[XY]\()" + number + R"(|matrix\()" + number + more +
                                      R"({5})\))+)");
    if (among(name, sizes) || among(name, numbers)) {
        return std::regex_match(value, length) && !(among(name, sizes) && *value == '-');
    }
    if (among(name, colours)) {
        return std::regex_match(value, colour);
    }
    if (among(name, transforms)) {
        return std::regex_match(value, transform);
    }
    if (name == "viewBox") {
        // The count must come first, because it moves `value` on to whatever is left after the
        // last number.
        return countNumbers(value) == 4 && *value == '\0';
    }
    return name != "d" || soundPath(value);
}

/// A gradient or a filter is laid over the box of a shape, and a level or upright line has none.
bool flat(pugi::xml_node shape) {
    // `measure` finds its element by the id `measured`, so this tag has to carry it.
    const std::string bare = openingTag(shape, shape.name(), "d x1 y1 x2 y2 points", " id='measured' stroke='#000'");
    return measure(bare + "</" + shape.name() + '>').empty();
}

}  // namespace

bool among(std::string_view word, std::string_view words) {
    // A hit counts only if a space or an end of the list bounds it on both sides. In "x1 x" the
    // word `x` is first found inside `x1`, and the search goes on.
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) {
            return true;
        }
    }
    return false;
}

void lint(pugi::xml_node element) {
    const std::string tag = element.name();
    if (!among(tag, elements)) {
        throw SourceError(element, "the rasteriser would drop <" + tag + ">" +
                                       (tag == "feDropShadow" ? "; blur, offset and merge instead" : ""));
    }
    // `Sources::placedBy` looks up the href of a `<use>`, and a missing one would fail there
    // without naming a place.
    if (tag == "use" && !element.attribute("href")) {
        throw SourceError(element, "<use> has no href");
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        // `Sources::load` has added `source-place` by now, so that name must be in one of these
        // lists too.
        const auto lists = {sizes, numbers, colours, transforms, others, bakerAttributes};
        if (std::none_of(lists.begin(), lists.end(), [&](std::string_view list) { return among(name, list); })) {
            throw SourceError(element, "unknown attribute \"" + name + '"');
        }
        // The lookup by name gives the first attribute of that name, so a second one differs from
        // it.
        if (element.attribute(name.c_str()) != attribute) {
            throw SourceError(element, "bad XML: \"" + name + "\" is given twice");
        }
        if (!soundValue(name, attribute.value())) {
            throw SourceError(element, "the rasteriser cannot read " + name + "=\"" + attribute.value() + '"');
        }
    }
}

void lintReference(pugi::xml_node element, pugi::xml_attribute attribute, pugi::xml_node target) {
    const std::string name = attribute.name();
    const std::string kind = target.name();
    const bool paint = among(kind, "linearGradient radialGradient pattern");
    // A `<use>` may place anything but a paint, while an href elsewhere, as on a gradient, must
    // lead to one. In the last case the attribute and the tag share their name, as with `mask` and
    // `filter`.
    const bool fits = name == "href"         ? paint == (element.name() != std::string_view("use"))
                      : among(name, colours) ? paint
                      : name == "clip-path"  ? kind == "clipPath"
                                             : kind == name;
    if (!fits) {
        throw SourceError(element, name + " cannot refer to a <" + kind + '>');
    }
    // Without these attributes SVG measures in fractions of the shape's box, and a line from 0,5
    // to 10,5 has a box of no height.
    const bool onBox = (name == "filter" && !target.attribute("filterUnits")) ||
                       (name == "stroke" && kind != "pattern" && !target.attribute("gradientUnits"));
    if (onBox && among(element.name(), "path line polyline") && flat(element)) {
        throw SourceError(element, "the rasteriser would drop a straight line with this " + name + "; use a <rect>");
    }
}

}  // namespace pellix::bake
