#include "host/desktop/painter.h"

namespace pellix {
namespace {

void clipTo(cairo_t* pen, const std::vector<Rect>& areas) {
    for (const Rect& area : areas) {
        cairo_rectangle(pen, area.left, area.top, area.width, area.height);
    }
    cairo_clip(pen);
}

}  // namespace

void drawSprite(cairo_t* pen, const Sprite& sprite, const Surface& picture) {
    cairo_save(pen);
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);  // the pictures bring their own soft edges, and this is far faster
    clipTo(pen, {sprite.window});
    const Transform& place = sprite.transform;
    const cairo_matrix_t matrix{place.a, place.b, -place.b, place.a, place.shift.x, place.shift.y};
    cairo_transform(pen, &matrix);
    clipTo(pen, {sprite.box});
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
    paint(list, screen, {stageRect});
    return screen;
}

void Painter::paint(const DrawList& list, const Surface& target, const std::vector<Rect>& areas) {
    pictures_.need(picturesOf(list));
    const Surface::Pen pen = target.pen();
    clipTo(pen.get(), areas);
    cairo_paint(pen.get());
    cairo_scale(pen.get(), target.width() / stageRect.width, target.height() / stageRect.height);
    for (const Sprite& sprite : list) {
        drawSprite(pen.get(), sprite, pictures_[sprite.picture]);
    }
    cairo_surface_flush(target.get());
}

}  // namespace pellix
