#include "host/desktop/painter.h"

#include <cmath>

namespace pellix {
namespace {

void clipTo(cairo_t* pen, const Rect& area) {
    cairo_rectangle(pen, area.left, area.top, area.width, area.height);
    cairo_clip(pen);
}

/// Scales between the stage and a surface that it is stretched over.
struct Stretch {
    double across;
    double down;

    explicit Stretch(const Surface& target)
        : across(target.width() / stageRect.width), down(target.height() / stageRect.height) {}

    Rect onStage(const Rect& pixels) const {
        return {pixels.left / across, pixels.top / down, pixels.width / across, pixels.height / down};
    }
    /// The whole pixels that an area of the stage touches.
    Rect pixelsOf(const Rect& area) const {
        return Rect::between({std::floor(area.left * across), std::floor(area.top * down)},
                             {std::ceil(area.right() * across), std::ceil(area.bottom() * down)});
    }
};

}  // namespace

void drawSprite(cairo_t* pen, const Sprite& sprite, const Surface& picture) {
    cairo_save(pen);
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);  // the pictures bring their own soft edges, and this is far faster
    clipTo(pen, sprite.window);
    const Transform& place = sprite.transform;
    const cairo_matrix_t matrix{place.a, place.b, -place.b, place.a, place.shift.x, place.shift.y};
    cairo_transform(pen, &matrix);
    clipTo(pen, sprite.box);
    cairo_translate(pen, sprite.box.left, sprite.box.top);
    cairo_scale(pen, sprite.box.width / picture.width(), sprite.box.height / picture.height());

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(picture.get());
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    if (sprite.silhouette) {
        const auto channel = [&](int shift) { return (*sprite.silhouette >> shift & 255) / 255.0; };
        cairo_set_source_rgba(pen, channel(16), channel(8), channel(0), sprite.alpha);
        cairo_mask(pen, pattern);
    } else {
        cairo_set_source(pen, pattern);
        cairo_paint_with_alpha(pen, sprite.alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(pen);
}

Surface Painter::paint(const DrawList& list) {
    Surface screen(static_cast<int>(stageRect.width), static_cast<int>(stageRect.height));
    paint(list, screen, {{stageRect}});
    return screen;
}

std::vector<Painter::Repaint> Painter::repaints(const DrawList& before, const DrawList& after, const Surface& target) {
    const Stretch stretch(target);
    const Rect everywhere{0, 0, 1.0 * target.width(), 1.0 * target.height()};
    // Rounded out to whole pixels, areas may meet after all.
    std::vector<Rect> areas;
    for (const Rect& area : changedAreas(before, after)) {
        addArea(areas, stretch.pixelsOf(area) & everywhere);
    }
    std::vector<Repaint> repaints;
    for (const Rect& area : areas) {
        Overdraw overdraw = overdrawIn(before, after, stretch.onStage(area));
        std::vector<Rect> holes;
        double inHoles = 0;
        for (const Rect& hole : overdraw.holes) {
            addArea(holes, stretch.pixelsOf(hole) & area);
        }
        for (const Rect& hole : holes) {
            inHoles += hole.area();
        }
        // Painting over half the area anew anyway, it is quicker to paint it all anew.
        if (inHoles > area.area() / 2) {
            overdraw.from = 0;
        }
        if (overdraw.from == 0) {
            repaints.push_back({area});
            continue;
        }
        for (const Rect& hole : holes) {
            repaints.push_back({hole});
        }
        repaints.push_back({area, overdraw.from, std::move(holes)});
    }
    return repaints;
}

void Painter::paint(const DrawList& list, const Surface& target, const std::vector<Repaint>& areas) {
    pictures_.need(picturesOf(list));
    const Stretch stretch(target);
    const Surface::Pen pen = target.pen();
    for (const auto& [pixels, from, holes] : areas) {
        cairo_save(pen.get());
        cairo_set_fill_rule(pen.get(), CAIRO_FILL_RULE_EVEN_ODD);
        for (const Rect& hole : holes) {
            cairo_rectangle(pen.get(), hole.left, hole.top, hole.width, hole.height);
        }
        clipTo(pen.get(), pixels);
        if (from == 0) {
            cairo_paint(pen.get());
        }
        cairo_scale(pen.get(), stretch.across, stretch.down);
        const Rect area = stretch.onStage(pixels);
        for (std::size_t sprite = from; sprite < list.size(); ++sprite) {
            if (list[sprite].footprint().overlaps(area)) {
                drawSprite(pen.get(), list[sprite], pictures_[list[sprite].picture]);
            }
        }
        cairo_restore(pen.get());
    }
    cairo_surface_flush(target.get());
}

}  // namespace pellix
