/*
 * Paints a draw list at the stage's own size by drawing each sprite straight from its decoded
 * picture, in list order, so that later sprites cover earlier ones. Pictures are fetched by their
 * id through a store that is handed the decoding as a function.
 */
#include "host/headless/painter.h"

#include "host/desktop/webp.h"

namespace pellix {
namespace {

Surface decode(std::string_view bytes) {
    const Webp webp(bytes);
    Surface surface(webp.width(), webp.height());
    // The decoder fills the whole surface through the pointer to its first row, which works
    // because the rows lie end to end.
    webp.decode(surface.row(0).data(), Webp::Alpha::premultiplied);
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Leaves its clip and transform on the pen, so each sprite needs a fresh one.
void draw(cairo_t* pen, const Sprite& sprite, const Surface& picture) {
    cairo_rectangle(pen, sprite.window.left, sprite.window.top, sprite.window.width, sprite.window.height);
    cairo_clip(pen);
    const Transform& place = sprite.transform;
    const cairo_matrix_t matrix{place.a, place.b, -place.b, place.a, place.shift.x, place.shift.y};
    cairo_transform(pen, &matrix);
    cairo_translate(pen, sprite.box.left, sprite.box.top);
    cairo_scale(pen, sprite.box.width / picture.width(), sprite.box.height / picture.height());
    // Now in pixels of the picture. Without this clip the padded pattern would fill the whole
    // window with the picture's edge colours.
    cairo_rectangle(pen, 0, 0, picture.width(), picture.height());
    cairo_clip(pen);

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
}

}  // namespace

Surface Painter::paint(const DrawList& list) {
    Surface screen(static_cast<int>(stageRect.width), static_cast<int>(stageRect.height));
    // A new pen's source is opaque black, so this gives the stage a black ground.
    cairo_paint(screen.pen().get());
    for (const Sprite& sprite : list) {
        // The temporary pen lives until the call has returned.
        draw(screen.pen().get(), sprite,
             pictures_.get(sprite.picture, [&] { return decode(package_.entry(sprite.picture)); }));
    }
    return screen;
}

}  // namespace pellix
