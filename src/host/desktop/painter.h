#pragma once

#include <tuple>

#include "host/desktop/picture_cache.h"
#include "stage/repaint.h"

namespace pellix {

/// Draws one sprite with a pen whose units are those of the stage.
void drawSprite(cairo_t* pen, const Sprite& sprite, const Surface& picture);

/// Draws draw lists into memory, for the window and for screenshots.
class Painter {
public:
    explicit Painter(const Package& package) : pictures_(package) {}

    /// The stage at its own size. This and the other throw PackageError, before they paint anything, for a list or
    /// pictures beyond the bounds of picture_size.h.
    Surface paint(const DrawList& list);
    /// Repaints areas of a surface that the stage is stretched over (see `repaints`).
    void paint(const DrawList& list, const Surface& target, const std::vector<Repaint>& areas);

    PictureCache& pictures() { return pictures_; }
    /// Claims all the memory for pictures now, for a painter that will run long.
    void warmUp();

private:
    bool drawStretched(cairo_t* pen, const Sprite& sprite, double across, double down);

    PictureCache pictures_;
    /// Stretched pictures share one block of memory too, so that they come and go without the heap growing.
    struct Stretched {
        Surface surface;
        std::size_t begin;  ///< in the block, in pixels
        std::size_t end;
        std::uint64_t wanted;  ///< the last painting that drew it
    };
    std::unique_ptr<std::uint32_t[]> stretchBlock_;
    std::map<std::tuple<PictureId, int, int>, Stretched> stretched_;  ///< by picture, width and height
    std::uint64_t round_ = 0;
};

}  // namespace pellix
