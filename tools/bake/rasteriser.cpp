/*
 * Draws stretches of SVG with librsvg and packs the result as WebP. `measure` and `rasterise` both
 * go through `parse`, which wraps the stretch in a document of the wanted size. A drawn surface
 * can then go to `inkOf` for the box that is worth keeping and to `encodeWebp` with that box.
 * Failures of either library surface as exceptions.
 */
#include "bake/rasteriser.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <stdexcept>
#include <vector>

namespace pellix::bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// Takes over the error: the message is copied before the error is freed.
void check(GError* error) {
    if (error != nullptr) {
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error("the rasteriser failed: " + reason);
    }
}

// The scale applies first and the shift after it, so `pixels` counts in scaled pixels. With a
// scale of 1.5 and a left edge of 30, a point at 40 goes to 60 and lands in column 30.
Handle parse(const std::string& svg, const Rect& pixels, double scale) {
    const std::string document = "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(pixels.width) +
                                 "' height='" + std::to_string(pixels.height) + "'><g transform='translate(" +
                                 std::to_string(-pixels.left) + ' ' + std::to_string(-pixels.top) + ") scale(" +
                                 std::to_string(scale) + ")'>" + svg + "</g></svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    check(error);
    return handle;
}

// The surface holds colours already multiplied by alpha, and WebP wants them plain. With alpha 128
// a channel of 64 becomes (64 * 255 + 64) / 128 = 128; adding half of alpha rounds to the nearest.
// Alpha 0 must return early, as it would divide by zero.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    const auto channel = [&](int shift) { return std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha); };
    return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace

Rect measure(const std::string& svg) {
    const RsvgRectangle viewport{0, 0, 4, 4};
    RsvgRectangle box{};
    GError* error = nullptr;
    // Asks for the logical box, which leaves out the width of strokes, and passes null for the ink
    // box. With the ink box a level line would have a height, and `flat` in the lint would miss
    // it.
    rsvg_handle_get_geometry_for_layer(parse(svg, {0, 0, 4, 4}, 1).get(), "#measured", &viewport, nullptr, &box,
                                       &error);
    check(error);
    return {box.x, box.y, box.width, box.height};
}

Surface rasterise(const std::string& svg, const Rect& pixels, double scale) {
    Surface surface(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    // The viewport matches the size of the document, so the drawing is not scaled a second time.
    const RsvgRectangle viewport{0, 0, pixels.width, pixels.height};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(svg, pixels, scale).get(), surface.pen().get(), &viewport, &error);
    check(error);
    return surface;
}

Rect inkOf(const Surface& surface) {
    Rect ink;
    for (int y = 0; y < surface.height(); ++y) {
        const std::span<const std::uint32_t> row = surface.row(y);
        const auto inked = [](std::uint32_t pixel) { return pixel >> 24 != 0; };
        const auto left = static_cast<double>(std::find_if(row.begin(), row.end(), inked) - row.begin());
        // `right` is one past the last inked pixel: ink in columns 2 to 5 gives 2 and 6, a width
        // of 4. A clear row gives the full width and 0, so its box has a negative width.
        const auto right = static_cast<double>(row.rend() - std::find_if(row.rbegin(), row.rend(), inked));
        ink = ink | Rect{left, 1.0 * y, right - left, 1};
    }
    return ink.empty() ? Rect{} : ink;
}

// `part` must lie within the surface and be in whole pixels, as its edges are cut to integers.
std::string encodeWebp(const Surface& surface, const Rect& part) {
    std::vector<std::uint32_t> pixels;
    for (auto y = static_cast<int>(part.top); y < part.bottom(); ++y) {
        const auto row = surface.row(y).subspan(static_cast<size_t>(part.left), static_cast<size_t>(part.width));
        std::transform(row.begin(), row.end(), std::back_inserter(pixels), unpremultiplied);
    }

    // These are as high as the 25 MB that the whole game may take on a phone allow.
    WebPConfig config;
    // The preset fills in the whole config, so the settings below have to follow it.
    WebPConfigPreset(&config, WEBP_PRESET_DRAWING, 62);
    config.alpha_quality = 74;
    config.alpha_filtering = 0;
    config.filter_strength = 70;
    config.sns_strength = 80;
    WebPMemoryWriter memory;
    WebPMemoryWriterInit(&memory);
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = static_cast<int>(part.width);
    picture.height = static_cast<int>(part.height);
    // The encoder reads straight from the vector, which must live until `WebPEncode` returns and
    // stays the owner of its memory.
    picture.argb = pixels.data();
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &memory;

    const bool encoded = WebPEncode(&config, &picture) != 0;
    // The bytes are copied before the writer is cleared, and both are released before the throw
    // below.
    std::string bytes(reinterpret_cast<const char*>(memory.mem), memory.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&memory);
    if (!encoded) {
        throw std::runtime_error("a picture could not be encoded");
    }
    return bytes;
}

}  // namespace pellix::bake
