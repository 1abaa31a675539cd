/*
 * Walks the SVG tree of each scene and builds a matching tree of drafts. A Place goes down the
 * recursion with what the ancestors have set: the open SVG groups, the frames, the clip that
 * receives new parts and the camera. Elements with structure inside are opened, the others are
 * drawn whole. Strokes are first rendered small to find what they cover, and those that show
 * nothing are dropped. The children of scene roots are read in parallel, each into its own
 * section, and joined in source order at the end.
 */
#include "bake/drafting.h"

#include <bit>
#include <utility>

#include "bake/lint.h"
#include "bake/parallel.h"
#include "bake/rasteriser.h"
#include "bake/svg_writer.h"

namespace pellix::bake {
namespace {

using namespace std::string_view_literals;

// Rounds outwards: 9.99 to 20.01 becomes 10 to 20, where plain rounding would give 9 to 21.
Rect wholePixels(const Rect& r) {
    constexpr double slack = 0.02;  // so that a rounding error adds no row of pixels
    return Rect::between({std::floor(r.left + slack), std::floor(r.top + slack)},
                         {std::ceil(r.right() - slack), std::ceil(r.bottom() - slack)});
}

double hundredths(double value) { return std::round(value * 100) / 100; }

/// The last frame that a set names outright: for one that runs to the end, the frame where that run starts.
int lastNamed(FrameSet frames) {
    // Frame n is bit n - 1. Frames 2 and 5 give a bit width of 5; frames 3 to 64 have 62 leading
    // ones, so 64 - 62 + 1 = 3. An empty set gives 0, which addView refuses.
    const int endless = std::countl_one(frames);
    return endless > 0 ? mostFrames - endless + 1 : static_cast<int>(std::bit_width(frames));
}

// Goes down into nested clips too. All the pictures share the one Light, so that it need be drawn
// only once.
void shine(Draft& draft, const std::shared_ptr<Light>& light) {
    draft.layer.lights.push_back(light);
    for (Draft& part : draft.parts) {
        shine(part, light);
    }
}

/// Where in the sources the reading stands.
struct Place {
    SvgWriter writer;
    std::string view;
    Draft* clip = nullptr;
    FrameSet frames = everyFrame;
    std::optional<Rect> camera;  ///< the window of the innermost camera
    Draft* lit = nullptr;        ///< the clip in which that camera stands,
    std::size_t firstLit = 0;    ///< and the first of its parts that the camera shows
};

class Drafter {
public:
    Drafter(const Sources& sources, Cache& cache) : sources_(sources), cache_(cache) {}

    /// Reads a run of sibling elements.
    void read(const std::vector<pugi::xml_node>& elements, const Place& place) {
        std::vector<pugi::xml_node> shapes;  // loose shapes are drawn together, each group on its own
        for (const pugi::xml_node element : elements) {
            // A frame counts even in a view that leaves its drawing out.
            place.clip->clip.frameCount = std::max(place.clip->clip.frameCount, lastNamed(framesOf(element)));
            if (element.type() != pugi::node_element || element.name() == "defs"sv || !belongsIn(element, place.view)) {
                continue;
            }
            if (!sources_.structural(element) && !among(element.name(), "g svg")) {
                shapes.push_back(element);
                continue;
            }
            // Loose shapes met so far go first, which keeps the drawing order: path, path, named
            // group, path becomes a picture, a clip and a picture.
            addPicture(std::exchange(shapes, {}), place);
            readElement(element, place);
        }
        addPicture(shapes, place);
    }

private:
    // Takes its place by value: changes hold for this element and what is inside it, while its
    // siblings go on with the caller's place.
    void readElement(pugi::xml_node element, Place place) {
        // Nested sets intersect: frames 2 to 5 inside frames 4 to 8 leave 4 and 5.
        place.frames &= framesOf(element);
        if (element.attribute("name")) {
            // The clip itself takes the frames, which belong to its parent's timeline; its
            // contents start afresh on its own. The pointer into the parent's parts stays good
            // because that vector does not grow until the clip has been read.
            place.clip = &addClip(element, place);
            place.frames = everyFrame;
        }

        if (element.name() == "touch"sv) {
            addTouchArea(element, place);
        } else if (element.name() == "window"sv) {
            place.clip->clip.window = boxOf(element, place);
        } else if (element.attribute("glyphs")) {
            addFont(element, place);
        } else if (element.attribute("light")) {
            addLight(element, place);
        } else if (const auto inner = insideOf(element); opensUp(element, inner)) {
            if (element.name() == "svg"sv) {
                // An inner camera sees no more than the outer one shows. The box is taken before
                // the writer opens the element, and firstLit before its contents are read, so that
                // a light reaches only parts added under this camera.
                place.camera = boxOf(element, place) & place.camera.value_or(boxOf(element, place));
                place.lit = place.clip;
                place.firstLit = place.clip->parts.size();
            }
            place.writer.open(element);
            read(inner, place);
        } else {
            addPicture({element}, place);
        }
    }

    std::vector<pugi::xml_node> insideOf(pugi::xml_node element) const {
        const pugi::xml_node placed = sources_.placedBy(element);
        return placed ? std::vector{placed} : std::vector(element.begin(), element.end());
    }

    bool opensUp(pugi::xml_node element, const std::vector<pugi::xml_node>& inner) const {
        const auto structural = [&](pugi::xml_node node) { return sources_.structural(node); };
        // An element marked "still" is drawn as one picture whatever it contains; a view is opened
        // even if it holds plain shapes only.
        return !element.attribute("still") &&
               (element.attribute("view") || std::any_of(inner.begin(), inner.end(), structural));
    }

    Rect measured(const std::string& svg) {
        const Rect box = cache_.box(keyOf(svg), [&] { return measure(svg); });
        return {hundredths(box.left), hundredths(box.top), hundredths(box.width), hundredths(box.height)};
    }

    /// The box of an element that is written like a `<rect>`.
    Rect boxOf(pugi::xml_node element, const Place& place) {
        // A camera without a width of its own covers 1280 by 700.
        const bool whole = element.name() == "svg"sv && !element.attribute("width");
        const std::string rect = openingTag(element, "rect", "x y width height transform",
                                            whole ? " id='measured' width='1280' height='700'" : " id='measured'");
        return measured(place.writer.measurable(rect + "</rect>"));
    }

    Draft& addClip(pugi::xml_node element, const Place& place) {
        SvgWriter inside = place.writer;
        const bool group = among(element.name(), "g use text");
        // The transform of these elements moves the clip's origin, so it must be open when the
        // origin is measured.
        if (group) {
            inside.open(element);
        }
        // The square is centred on the local zero, so the centre of its measured box is where the
        // origin lands, even when turned or scaled. Under translate(100, 50) it spans 92 to 108
        // and 42 to 58, with its centre at (100, 50).
        const Point origin =
            measured(inside.measurable("<rect id='measured' x='-8' y='-8' width='16' height='16'/>")).centre();
        const int count = element.attribute("count").as_int(1);
        if (count < 1 || count > mostFrames) {
            throw SourceError(element, "a clip has 1 to 64 frames");
        }
        return place.clip->parts.emplace_back(Draft{.kind = Part::Kind::clip,
                                                    .frames = place.frames,
                                                    .source = element,
                                                    .clip = {.name = element.attribute("name").value(),
                                                             .position = {hundredths(origin.x), hundredths(origin.y)},
                                                             .rotation = element.attribute("rotation").as_double(),
                                                             .visible = element.attribute("shown").as_bool(true),
                                                             .blocks = element.attribute("blocks").as_bool(),
                                                             .frameCount = count}});
    }

    void addTouchArea(pugi::xml_node element, const Place& place) {
        const Rect area = boxOf(element, place);
        if (area.empty()) {
            throw SourceError(element, "a touch area needs a width and a height");
        }
        // An area wholly outside the camera still becomes a part, with an empty box.
        const Rect seen = area & place.camera.value_or(area);
        place.clip->parts.push_back(
            {.kind = Part::Kind::touchArea, .frames = place.frames, .area = seen.empty() ? Rect{} : seen});
    }

    /// Finds what the written SVG covers by drawing it small. Nothing if the camera does not see it.
    std::optional<Stroke> strokeOf(const SvgWriter& writer, const Place& place) {
        constexpr double small = 1.0 / 8;
        // Without a camera, the search reaches a stage's width and height to each side of the
        // clip's position.
        const Rect around = Rect{}.grown(stageRect.width, stageRect.height).moved(place.clip->clip.position);
        const Rect canvas = place.camera.value_or(around);
        if (canvas.empty()) {
            return std::nullopt;
        }
        const std::string rough = writer.finish(true);
        const Rect ink = cache_.box(keyOf(rough, canvas), [&] {
            const Rect pixels = wholePixels(canvas.grown(32, 32).scaled(small));  // shadows fall in from outside
            // inkOf counts from the surface's corner; the move brings the box back to the scene's
            // origin, still at an eighth of the size.
            return inkOf(rasterise(rough, pixels, small)).moved(pixels.corner());
        });
        if (ink.empty()) {
            return std::nullopt;
        }
        // One small pixel is added all round for edges too faint to show at this size. Ink from 10
        // to 20 becomes 9 to 21, or 72 to 168 at full size, before the canvas trims it.
        const Rect covered = ink.grown(1, 1).scaled(1 / small);
        Stroke stroke{writer.finish(false), wholePixels((covered & canvas).scaled(density))};
        stroke.cut = (covered & canvas).area() < covered.area();
        // The area is part of the key, so the same drawing seen through another camera is another
        // picture.
        stroke.key = keyOf(stroke.svg, stroke.pixels);
        return stroke;
    }

    void addPicture(const std::vector<pugi::xml_node>& elements, const Place& place) {
        if (elements.empty()) {
            return;
        }
        SvgWriter writer = place.writer;
        for (const pugi::xml_node element : elements) {
            writer.write(element);
        }
        if (const auto stroke = strokeOf(writer, place)) {
            place.clip->parts.push_back({.frames = place.frames, .layer = {.strokes = {*stroke}}});
        }
    }

    void addLight(pugi::xml_node element, const Place& place) {
        // Without a camera lit is null and differs from the clip, so that case is refused here as
        // well.
        if (place.lit != place.clip || element.attribute("frames")) {
            throw SourceError(element, "light belongs to a place under a camera, not to a clip or a frame");
        }
        SvgWriter writer = place.writer;
        writer.write(element);
        if (const auto stroke = strokeOf(writer, place)) {
            const auto light = std::make_shared<Light>();
            light->stroke = *stroke;
            // Only parts already read are lit; what follows the light in the source lies above it
            // and stays as it is.
            for (std::size_t part = place.firstLit; part < place.lit->parts.size(); ++part) {
                shine(place.lit->parts[part], light);
            }
        }
    }

    void addFont(pugi::xml_node field, const Place& place) {
        const auto showing = [&](const std::string& text) {
            SvgWriter writer = place.writer;
            writer.writeText(field, text);
            return writer;
        };
        const auto widthOf = [&](const std::string& text) { return measured(showing(text).finish(false)).width; };
        const std::string_view anchor = field.attribute("text-anchor").value();
        Font font{.anchor = anchor == "middle" ? 0.5 : anchor == "end" ? 1 : 0};
        for (const char glyph : std::string_view(field.attribute("glyphs").value())) {
            // Ink alone would miss the space around a character, and all of a blank. Between two
            // bars it counts: if "|A|" is 30 wide and "||" is 8, the advance is 22.
            font.glyphs[glyph].advance = widthOf({'|', glyph, '|'}) - widthOf("||");
            // A blank leaves no stroke, so it has an advance but no picture.
            if (const auto stroke = strokeOf(showing({glyph}), place)) {
                place.clip->parts.push_back({.layer = {.strokes = {*stroke}}, .glyph = glyph});
            }
        }
        place.clip->clip.font = std::move(font);
    }

    const Sources& sources_;
    Cache& cache_;
};

/// One child of a scene's root, read on its own so that all of them can be read side by side.
struct Section {
    // An index, since the vector of scenes still grows while sections are collected.
    std::size_t scene;
    pugi::xml_node element;
    FrameSet frames;
    Draft draft;
};

/// A view takes the frame that it names, or else the one after the view before it.
FrameSet addView(ClipLayout& scene, pugi::xml_node view) {
    // Counts on from the highest frame so far, not from the last view: after views on 1, 7 and 2
    // comes 8.
    const int frame = view.attribute("frames") ? lastNamed(framesOf(view))
                      : scene.labels.empty()   ? 1
                                               : scene.frameCount + 1;
    // emplace also fails for a label that the scene already has.
    if (frame < 1 || frame > mostFrames || !scene.labels.emplace(view.attribute("view").value(), frame).second) {
        throw SourceError(view, "a scene has up to 64 views, each with a label of its own");
    }
    scene.frameCount = std::max(scene.frameCount, frame);
    return frameBit(frame);
}

}  // namespace

std::vector<Draft> draftScenes(const Sources& sources, Cache& cache) {
    std::vector<Draft> scenes;
    std::vector<Section> sections;
    for (const pugi::xml_node root : sources.scenes()) {
        Draft scene{.kind = Part::Kind::clip, .source = root, .clip = {.name = root.attribute("scene").value()}};
        for (const pugi::xml_node element : root.children()) {
            // Frames are given out here, in source order, because each may depend on the views
            // before it.
            const FrameSet frames = element.attribute("view") ? addView(scene.clip, element) : everyFrame;
            sections.push_back({scenes.size(), element, frames, {}});
        }
        scenes.push_back(std::move(scene));
    }

    // The sections are complete by now, so pointers to their drafts hold. Each task writes only to
    // its own section; the cache is shared and locks its boxes itself.
    inParallel("reading", sections.size(), [&](std::size_t index) {
        Section& section = sections[index];
        const std::string view = section.element.attribute("view").value();
        Drafter(sources, cache).read({section.element}, {{sources, view}, view, &section.draft, section.frames});
    });

    for (Section& section : sections) {
        Draft& scene = scenes[section.scene];
        scene.clip.frameCount = std::max(scene.clip.frameCount, section.draft.clip.frameCount);
        // Joined by section and not by which thread finished first, so parts keep their source
        // order.
        std::move(section.draft.parts.begin(), section.draft.parts.end(), std::back_inserter(scene.parts));
    }
    return scenes;
}

}  // namespace pellix::bake
