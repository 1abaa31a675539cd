#pragma once

#include "stage/draw_list.h"

namespace pellix {

/// Scales between the stage and a surface of whole pixels that it is stretched over.
struct Stretch {
    Rect surface;  ///< all its pixels
    double across;
    double down;

    Stretch(double width, double height)
        : surface{0, 0, width, height}, across(width / stageRect.width), down(height / stageRect.height) {}

    Rect onStage(const Rect& pixels) const {
        return {pixels.left / across, pixels.top / down, pixels.width / across, pixels.height / down};
    }
    /// The whole pixels that an area of the stage touches.
    Rect pixelsOf(const Rect& area) const {
        return Rect::between({std::floor(area.left * across), std::floor(area.top * down)},
                             {std::ceil(area.right() * across), std::ceil(area.bottom() * down)});
    }
};

/// An area of whole pixels to bring up to date, from this sprite of the list on, but for its holes (see
/// `overdrawIn`). From the first sprite, the area is painted anew; from a later one, over what it shows.
struct Repaint {
    Rect pixels;
    std::size_t from = 0;
    std::vector<Rect> holes;
};

/// What has to be repainted of a surface that shows `before` for it to show `after`, in areas apart.
std::vector<Repaint> repaints(const DrawList& before, const DrawList& after, const Stretch& stretch);

/// The sprites of the list, by their place in it, that an area has to draw.
std::vector<std::size_t> spritesIn(const DrawList& list, const Repaint& area, const Stretch& stretch);

}  // namespace pellix
