#include "bake/gallery.h"

#include <atomic>
#include <cstring>

#include "bake/layering.h"
#include "bake/parallel.h"
#include "bake/rasteriser.h"

namespace pellix::bake {
namespace {

/// A blur at the edge of a view needs some of what lies beyond it.
Rect drawnArea(const Stroke& stroke) {
    const double bleed = stroke.cut && stroke.svg.find("feGaussianBlur") != std::string::npos ? 40 : 0;
    return stroke.pixels.grown(bleed, bleed);
}

Surface draw(const Stroke& stroke) { return rasterise(stroke.svg, drawnArea(stroke), density); }

/// Every pixel of that part agrees with its first in the bits of `mask`.
bool alike(const Surface& canvas, const Rect& part, std::uint32_t mask) {
    const auto rowOf = [&](double y) {
        return canvas.row(static_cast<int>(y)).subspan(static_cast<size_t>(part.left), static_cast<size_t>(part.width));
    };
    const auto differs = [mask, first = rowOf(part.top).front()](std::uint32_t pixel) {
        return (pixel ^ first) & mask;
    };
    for (int y = 0; y < part.height; ++y) {
        if (const auto row = rowOf(part.top + y); std::any_of(row.begin(), row.end(), differs)) {
            return false;
        }
    }
    return true;
}

/// The layer's box, then its WebP.
std::string paint(const Layer& layer) {
    const Rect pixels = pixelsOf(layer);
    const Surface canvas(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const auto lay = [&](const Surface& surface, const Stroke& stroke, cairo_operator_t how) {
        const Surface::Pen pen = canvas.pen();
        const Point at = drawnArea(stroke).corner() - pixels.corner();
        cairo_set_operator(pen.get(), how);
        cairo_set_source_surface(pen.get(), surface.get(), at.x, at.y);
        cairo_paint(pen.get());
    };
    for (const Stroke& stroke : layer.strokes) {
        lay(draw(stroke), stroke, CAIRO_OPERATOR_OVER);
    }
    for (const auto& light : layer.lights) {
        std::call_once(light->once, [&] { light->drawn = draw(light->stroke); });
        lay(*light->drawn, light->stroke, CAIRO_OPERATOR_ATOP);
    }

    // A clear rim keeps the edges smooth when the picture is scaled or turned; a solid rectangle decodes faster
    // without. One plain colour, as of a shade over the whole scene, is kept as a few pixels to be stretched.
    const Rect ink = inkOf(canvas);
    const bool solid = !ink.empty() && alike(canvas, ink, 0xFF000000);
    const bool stretched = solid && alike(canvas, ink, 0xFFFFFF);
    const Rect covered = solid ? ink : ink.grown(1, 1) & Rect{0, 0, pixels.width, pixels.height};
    const Rect part = stretched ? ink & Rect{ink.left, ink.top, 2, 2} : covered;
    const Rect box = covered.moved(pixels.corner()).scaled(1 / density);
    return std::string(reinterpret_cast<const char*>(&box), sizeof box) + (ink.empty() ? "" : encodeWebp(canvas, part));
}

}  // namespace

Key Gallery::order(Layer layer) {
    const Rect pixels = pixelsOf(layer);
    std::erase_if(layer.lights, [&](const auto& light) { return !light->stroke.pixels.overlaps(pixels); });
    std::string recipe;
    for (const Stroke& stroke : layer.strokes) {
        recipe += " over " + std::to_string(stroke.key);
    }
    for (const auto& light : layer.lights) {
        recipe += " lit " + std::to_string(light->stroke.key);
    }
    const Key key = keyOf(recipe);
    if (pictures_.try_emplace(key).second) {
        orders_.emplace_back(key, std::move(layer));
    }
    return key;
}

std::size_t Gallery::paintAll(const Cache& cache) {
    std::atomic<std::size_t> drawn = 0;
    inParallel("picture", orders_.size(), [&](std::size_t index) {
        const Key key = orders_[index].first;
        const Layer layer = std::move(orders_[index].second);  // so that a light's pixels go with its last layer
        const std::string bytes = cache.bytes(key, [&] {
            ++drawn;
            return paint(layer);
        });
        Picture& picture = pictures_.at(key);
        std::memcpy(&picture.box, bytes.data(), sizeof picture.box);
        picture.webp = bytes.substr(sizeof picture.box);
    });
    return drawn;
}

}  // namespace pellix::bake
