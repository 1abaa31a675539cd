/*
 * Merges strokes into as few pictures as their stacking order allows, working on a tree of clips
 * whose parts are listed from the bottom up. `joinLayers` rebuilds each list one part at a time,
 * so a part is compared only with those already beneath it. Nested clips are finished first, since
 * a fixed one can then pass its lowest pictures down into its parent's list. Overlap is judged by
 * the pixel boxes of strokes, not by their outlines.
 */
#include "bake/layering.h"

#include "bake/sources.h"

namespace pellix::bake {
namespace {

bool covers(const Draft& draft, const Rect& pixels) {
    const auto& strokes = draft.layer.strokes;
    return std::any_of(strokes.begin(), strokes.end(), [&](const Stroke& s) { return s.pixels.overlaps(pixels); }) ||
           std::any_of(draft.parts.begin(), draft.parts.end(), [&](const Draft& part) { return covers(part, pixels); });
}

/// Two small things far apart are cheaper as two pictures than as one that is mostly clear.
bool worthJoining(const Rect& one, const Rect& other) {
    // Two boxes of 10 by 10 with a gap of 10 between them span 30 by 10, or 300, which just meets
    // 1.5 * 200; a gap of 11 keeps them apart.
    return (one | other).area() <= 1.5 * (one.area() + other.area());
}

Draft* pictureToJoin(std::vector<Draft>& earlier, const Draft& picture) {
    const Rect pixels = pixelsOf(picture.layer);
    Draft* deepest = nullptr;
    // Goes from the top down and remembers the lowest host so far. The test for a host comes
    // before the one for an obstacle, so a picture that the new one overlaps can still take it in,
    // but nothing deeper can.
    for (auto part = earlier.rbegin(); part != earlier.rend(); ++part) {
        if (part->kind == Part::Kind::picture && part->frames == picture.frames &&
            part->layer.lights == picture.layer.lights && worthJoining(pixelsOf(part->layer), pixels)) {
            deepest = &*part;
        }
        if ((part->frames & picture.frames) != 0 && covers(*part, pixels)) {
            break;
        }
    }
    return deepest;
}

void checkName(const std::vector<Draft>& earlier, const Draft& clip) {
    for (const Draft& sibling : earlier) {
        // Frames are bits: 0b01 and 0b10 may share a name, 0b01 and 0b11 may not.
        if (sibling.clip.name == clip.clip.name && (sibling.frames & clip.frames) != 0) {
            throw SourceError(clip.source, "a sibling on the same frame is named \"" + clip.clip.name + "\" too, at " +
                                               sibling.source.attribute("source-place").value());
        }
    }
}

void addPicture(std::vector<Draft>& parts, Draft picture) {
    if (Draft* host = pictureToJoin(parts, picture)) {
        auto& strokes = picture.layer.strokes;
        std::move(strokes.begin(), strokes.end(), std::back_inserter(host->layer.strokes));
    } else {
        parts.push_back(std::move(picture));
    }
}

/// A clip that never moves or hides hands what lies at the bottom of all its frames to the ground behind it.
void meltIntoGround(Draft& clip, std::vector<Draft>& ground) {
    std::vector<Draft> kept;
    for (Draft& part : clip.parts) {
        const auto under = [&](const Draft& earlier) { return covers(earlier, pixelsOf(part.layer)); };
        // A part that overlaps a kept one has to stay as well, or it would slip beneath it.
        if (part.kind == Part::Kind::picture && part.frames == everyFrame &&
            std::none_of(kept.begin(), kept.end(), under)) {
            // In the parent's list the picture must show on the frames on which the clip itself
            // did.
            part.frames = clip.frames;
            addPicture(ground, std::move(part));
        } else {
            kept.push_back(std::move(part));
        }
    }
    clip.parts = std::move(kept);
}

}  // namespace

Rect pixelsOf(const Layer& layer) {
    Rect all;
    for (const Stroke& stroke : layer.strokes) {
        all = all | stroke.pixels;
    }
    return all;
}

void joinLayers(Draft& clip) {
    std::vector<Draft> parts;
    for (Draft& part : clip.parts) {
        if (part.kind == Part::Kind::clip) {
            checkName(parts, part);
            joinLayers(part);
            if (part.source.attribute("fixed")) {
                meltIntoGround(part, parts);
            }
        }
        if (part.kind == Part::Kind::picture && !part.glyph) {
            addPicture(parts, std::move(part));
        } else {
            parts.push_back(std::move(part));
        }
    }
    clip.parts = std::move(parts);
}

}  // namespace pellix::bake
