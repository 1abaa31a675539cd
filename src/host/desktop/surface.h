/*
 * Wraps a cairo image surface so that it is freed by itself, and gives access to it both through
 * pens and as raw pixels. After writing raw pixels, call cairo_surface_mark_dirty before drawing
 * from the surface; before reading them, flush what was drawn.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

namespace pellix {

/// Pixels in memory, as premultiplied ARGB. Starts clear.
class Surface {
public:
    using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Surface(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

    /// On pixels that someone else owns, as they are.
    Surface(int width, int height, std::uint32_t* pixels)
        : surface_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                       width, height, width * 4),
                   cairo_surface_destroy) {}

    cairo_surface_t* get() const { return surface_.get(); }
    // Each call makes a new pen, with its own clip, transform and source.
    Pen pen() const { return {cairo_create(get()), cairo_destroy}; }
    int width() const { return cairo_image_surface_get_width(get()); }
    int height() const { return cairo_image_surface_get_height(get()); }
    std::size_t bytes() const { return row(0).size_bytes() * static_cast<std::size_t>(height()); }

    // Rows follow each other without padding, since 4 bytes a pixel already meets cairo's
    // alignment. The row number is not checked and must lie within the height.
    std::span<std::uint32_t> row(int y) const {
        auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(get()));
        return {pixels + std::ptrdiff_t{y} * width(), static_cast<std::size_t>(width())};
    }

    void writePng(const std::string& file) const {
        if (cairo_surface_write_to_png(get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + file);
        }
    }

private:
    // The surface can be moved but not copied. Pixels passed in from outside are not freed with
    // it, and must outlive it.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

}  // namespace pellix
