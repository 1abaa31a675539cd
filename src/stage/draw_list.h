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

    bool operator==(const Sprite&) const = default;
};

/// All that a host has to draw, from back to front, on black.
using DrawList = std::vector<Sprite>;

DrawList drawListOf(const Clip& root);
std::vector<PictureId> picturesOf(const DrawList& list);

/// The areas of the stage, apart from one another, outside which two lists draw the same.
std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after);

/// The pictures that the next touch within the view may bring up, for a host to decode while it waits. The likeliest
/// come first: those shown, the other frames of their clips, then those of hidden clips.
std::vector<PictureId> picturesAtHand(Clip& root);

}  // namespace pellix
