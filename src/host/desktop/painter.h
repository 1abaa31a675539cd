#pragma once

#include "host/desktop/picture_cache.h"
#include "stage/draw_list.h"

namespace pellix {

/// Draws one sprite with a pen whose units are those of the stage.
void drawSprite(cairo_t* pen, const Sprite& sprite, const Surface& picture);

/// Draws draw lists into memory, for the window and for screenshots.
class Painter {
public:
    explicit Painter(const Package& package) : pictures_(package) {}

    /// The stage at its own size.
    Surface paint(const DrawList& list);
    /// Repaints those areas, in whole pixels, of a surface that the stage is stretched over.
    void paint(const DrawList& list, const Surface& target, const std::vector<Rect>& areas);

    PictureCache& pictures() { return pictures_; }

private:
    PictureCache pictures_;
};

}  // namespace pellix
