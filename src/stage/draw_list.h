#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "stage/layout.h"

namespace pellix {

class Clip;

/// One picture to draw: stretched over `box`, put on the stage by `transform` and cut to `window`.
struct Sprite {
    PictureId picture = -1;
    Rect box;
    Transform transform;
    Rect window = stageRect;
    double alpha = 1;
    std::optional<std::uint32_t> silhouette;  ///< draw only the picture's shape, in this colour (0xRRGGBB)

    /// Where it may draw on the stage.
    Rect footprint() const { return transform(box) & window; }

    bool operator==(const Sprite&) const = default;
};

/// All that a host has to draw, from back to front, on black.
using DrawList = std::vector<Sprite>;

DrawList drawListOf(const Clip& root);
std::vector<PictureId> picturesOf(const DrawList& list);

/// The areas of the stage, apart from one another, outside which two lists draw the same.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);
/// Adds an area to others that stay apart from one another, joining it with those that it overlaps.
void addArea(std::vector<Rect>& areas, Rect area);
/// How an area that shows `before` can be brought to show `after` without painting it all anew: `after` drawn from
/// its sprite `from` on, over what is shown, except in `holes`, where sprites of `before` that come above the change
/// have to be painted over and which are therefore painted anew. With `from` at 0 all is painted anew.
struct Overdraw {
    std::size_t from = 0;
    std::vector<Rect> holes;
};
Overdraw overdrawIn(const DrawList& before, const DrawList& after, const Rect& area);

/// The pictures that the next touch within the view may bring up, for a host to decode while it waits. The likeliest
/// come first: those shown, the other frames of their clips, then those of hidden clips.
std::vector<PictureId> picturesAtHand(Clip& root);

}  // namespace pellix
