#pragma once

#include "host/headless/surface.h"
#include "host/picture_cache.h"
#include "stage/draw_list.h"
#include "stage/package.h"

namespace pellix {

/// Draws draw lists into memory, for screenshots.
class Painter {
public:
    explicit Painter(const Package& package) : package_(package) {}

    /// The stage at its own size.
    Surface paint(const DrawList& list);

private:
    const Package& package_;
    PictureCache<Surface> pictures_{std::size_t{64} << 20};
};

}  // namespace pellix
