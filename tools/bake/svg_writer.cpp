/*
 * Turns elements of the scene sources into plain SVG text for one view. Opening and writing append
 * to the body, while placing_ and closing_ keep the bare transforms and end tags of the open
 * elements, so that a lone shape can be measured in the same place. References met in written
 * attributes land in needed_, and finish() writes those definitions, with what they need in turn,
 * ahead of the body. Callers open the surrounding groups first and then write what lies inside
 * them.
 */
#include "bake/svg_writer.h"

#include <sstream>

#include "bake/lint.h"

namespace pellix::bake {
namespace {

using namespace std::string_view_literals;

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '"' ? "&quot;" : std::string(1, c);
    }
    return out;
}

std::string attributeText(pugi::xml_attribute attribute) {
    return std::string(" ") + attribute.name() + "=\"" + escaped(attribute.value()) + '"';
}

/// The transform of a `<g>` that stands for this element, which adds its x and y to its own.
std::string placement(pugi::xml_node element) {
    const auto value = [&](const char* name, const char* otherwise) {
        return std::string(element.attribute(name).as_string(otherwise));
    };
    // The shift comes last, so it acts on the content before the element's own transform does:
    // with scale(2) and x 10, the content's origin lands at 20.
    const std::string shift = "translate(" + value("x", "0") + ' ' + value("y", "0") + ')';
    return " transform=\"" + value("transform", "") + ' ' + shift + '"';
}

/// A camera fills the scene unless it says otherwise.
std::string viewport(pugi::xml_node camera) {
    std::string defaults;
    for (const auto& [name, value] :
         {std::pair{"width", "1280"}, {"height", "700"}, {"preserveAspectRatio", "xMidYMid slice"}}) {
        if (!camera.attribute(name)) {
            defaults += std::string(" ") + name + "=\"" + value + '"';
        }
    }
    return openingTag(camera, "svg", "width height viewBox preserveAspectRatio overflow", defaults);
}

}  // namespace

std::string openingTag(pugi::xml_node element, std::string_view tag, std::string_view wanted, std::string_view extra) {
    std::string text = '<' + std::string(tag);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (among(attribute.name(), wanted)) {
            text += attributeText(attribute);
        }
    }
    return text + std::string(extra) + '>';
}

FrameSet framesOf(pugi::xml_node element) {
    const pugi::xml_attribute attribute = element.attribute("frames");
    if (!attribute) {
        return everyFrame;
    }
    // Ranges add up and may overlap; an empty attribute names no frame at all, unlike a missing
    // one.
    FrameSet frames = 0;
    std::istringstream ranges(attribute.value());
    for (std::string range; ranges >> range;) {
        std::istringstream numbers(range);
        int first = 0;
        numbers >> first;
        int last = first;
        if (numbers.peek() == '-' && numbers.ignore()) {
            last = mostFrames;
            if (numbers.peek() != EOF) {
                numbers >> last;
            }
        }
        // Failed reads end here too: a word without a number leaves first at 0, 3-x leaves last at
        // 0, and 3-5x has an x left over.
        if (first < 1 || last < first || last > mostFrames || numbers.peek() != EOF) {
            throw SourceError(element, "frames are written like \"1 3-5 8-\", up to 64, not \"" + range + '"');
        }
        for (int frame = first; frame <= last; ++frame) {
            frames |= frameBit(frame);
        }
    }
    return frames;
}

bool belongsIn(pugi::xml_node element, std::string_view view) {
    // An empty view is listed nowhere, so it lets in just the elements without a views attribute,
    // whatever except says. For a named view, except wins over views.
    const auto lists = [&](const char* name) { return !view.empty() && among(view, element.attribute(name).value()); };
    return (!element.attribute("views") || lists("views")) && !lists("except");
}

void SvgWriter::writeOpening(pugi::xml_node element, std::string_view tag, std::string_view without,
                             std::string_view extra) {
    text_ += '<' + std::string(tag);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // The source id is dropped, and a definition gets its id back through extra. References
        // count only in attributes that are written, so a dropped href asks for no definition.
        if (name != "id" && !among(name, bakerAttributes) && !among(name, without)) {
            text_ += attributeText(attribute);
            if (const std::string id = referenceOf(attribute); !id.empty()) {
                needed_.insert(id);
            }
        }
    }
    text_ += std::string(extra) + '>';
}

/// A `<use>` or a camera is written as a group, and a camera then opens its viewport inside that.
void SvgWriter::writeGroupOpening(pugi::xml_node element, std::string_view id) {
    writeOpening(element, "g", "href x y width height viewBox preserveAspectRatio overflow transform xmlns",
                 placement(element) + std::string(id));
    if (element.name() == "svg"sv) {
        text_ += viewport(element);
    }
}

void SvgWriter::open(pugi::xml_node element) {
    const bool camera = element.name() == "svg"sv;
    writeGroupOpening(element, "");
    // Repeats the group with nothing but its placement; closing_ must fit both texts. New end tags
    // go in front, as the innermost element closes first.
    placing_ += "<g" + placement(element) + '>' + (camera ? viewport(element) : "");
    closing_.insert(0, camera ? "</svg></g>" : "</g>");
}

void SvgWriter::write(pugi::xml_node element) {
    const FrameSet frames = framesOf(element);
    int frame = 1;
    // Picks the first frame that the element is on, so 3-5 gives 3. With no frame set, the search
    // stops at mostFrames and writeElement() writes nothing.
    while (frame < mostFrames && (frames & frameBit(frame)) == 0) {
        ++frame;
    }
    writeElement(element, {.frame = frame, .nested = false});
}

void SvgWriter::writeText(pugi::xml_node field, std::string_view text) {
    writeOpening(field, "text", "text-anchor xml:space", " id='measured' text-anchor='start' xml:space='preserve'");
    text_ += escaped(text) + "</text>";
}

void SvgWriter::writeElement(pugi::xml_node element, Still still, std::string_view id) {
    if (element.type() == pugi::node_pcdata) {
        text_ += escaped(element.value());
        return;
    }
    const std::string_view tag = element.name();
    const bool definition = among(tag, "defs linearGradient radialGradient pattern clipPath mask filter");
    const bool hiddenClip = still.nested && element.attribute("shown").value() == "no"sv;
    // A definition passes only with an id, that is, when finish() asks for it. writeRough() must
    // stay last, because it writes its replacement while it answers.
    if ((definition && id.empty()) || among(tag, "title desc touch window") || hiddenClip ||
        !belongsIn(element, view_) || (framesOf(element) & frameBit(still.frame)) == 0 || writeRough(element, id)) {
        return;
    }
    // The tests above used the parent's frame; from here on, still is what the children get. A
    // named element inside a picture starts again at frame 1, but one directly under a still
    // attribute keeps the frame given there, since nested is then false.
    if (element.attribute("still")) {
        still = {.frame = std::clamp(element.attribute("still").as_int(), 1, mostFrames), .nested = false};
    } else {
        still = {.frame = still.nested && element.attribute("name") ? 1 : still.frame, .nested = true};
    }

    // If variable() holds, the content is written out on the spot with the frame in hand;
    // otherwise the reference stays, for writeOpening() to note and finish() to resolve.
    if (const pugi::xml_node placed = sources_->placedBy(element); placed && sources_->variable(placed)) {
        writeGroupOpening(element, id);
        writeElement(placed, still);
        text_ += "</g>";
        return;
    }
    if (tag == "svg") {
        writeGroupOpening(element, id);
    } else {
        writeOpening(element, tag, "", id);
    }
    for (const pugi::xml_node child : element.children()) {
        writeElement(child, still);
    }
    text_ += tag == "svg" ? "</svg></g>" : "</" + std::string(tag) + '>';
}

/// Patterns and lighting vanish when they get smaller than a pixel, so a rough copy has plain paint for them.
bool SvgWriter::writeRough(pugi::xml_node element, std::string_view id) {
    if (rough_ && element.name() == "pattern"sv) {
        text_ += "<linearGradient gradientUnits='userSpaceOnUse'" + std::string(id) + "><stop/></linearGradient>";
        return true;
    }
    if (rough_ && among(element.name(), "feDiffuseLighting feSpecularLighting")) {
        text_ += openingTag(element, "feFlood", "result") + "</feFlood>";
        return true;
    }
    return false;
}

std::string SvgWriter::finish(bool rough) const {
    SvgWriter definitions(*sources_, view_);
    definitions.rough_ = rough;
    definitions.needed_ = needed_;
    std::set<std::string> written;
    // Definitions may need others: if a refers to b, the first pass writes a and adds b, and the
    // second writes b. An id enters written once, so a circle of references ends too.
    while (written.size() < definitions.needed_.size()) {
        for (const std::string& id : std::set(definitions.needed_)) {
            if (written.insert(id).second) {
                definitions.writeElement(sources_->byId(id), {}, " id=\"" + id + '"');
            }
        }
    }
    return "<defs>" + definitions.text_ + "</defs>" + text_ + closing_;
}

}  // namespace pellix::bake
