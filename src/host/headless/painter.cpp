#include "host/headless/painter.h"

#include <webp/decode.h>

namespace pellix {
namespace {

Surface decode(std::string_view webp) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(webp.data());
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 || WebPGetFeatures(bytes, webp.size(), &config.input) != VP8_STATUS_OK) {
        throw PackageError("a picture is damaged");
    }
    Surface surface(config.input.width, config.input.height);
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {cairo_image_surface_get_data(surface.get()), surface.width() * 4, surface.bytes()};
    if (WebPDecode(bytes, webp.size(), &config) != VP8_STATUS_OK) {
        throw PackageError("a picture is damaged");
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void draw(cairo_t* pen, const Sprite& sprite, const Surface& picture) {
    cairo_rectangle(pen, sprite.window.left, sprite.window.top, sprite.window.width, sprite.window.height);
    cairo_clip(pen);
    const Transform& place = sprite.transform;
    const cairo_matrix_t matrix{place.a, place.b, -place.b, place.a, place.shift.x, place.shift.y};
    cairo_transform(pen, &matrix);
    cairo_translate(pen, sprite.box.left, sprite.box.top);
    cairo_scale(pen, sprite.box.width / picture.width(), sprite.box.height / picture.height());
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
    cairo_paint(screen.pen().get());
    for (const Sprite& sprite : list) {
        draw(screen.pen().get(), sprite,
             pictures_.get(sprite.picture, [&] { return decode(package_.entry(sprite.picture)); }));
    }
    return screen;
}

}  // namespace pellix
