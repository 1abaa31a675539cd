#pragma once

#include <string>

#include "host/desktop/surface.h"
#include "stage/geometry.h"

namespace pellix::bake {

/// Pixels of a baked picture to one unit of the stage.
inline constexpr double density = 1.5;

/// The box of the element with the id "measured" in a stretch of SVG.
Rect measure(const std::string& svg);

/// Draws a stretch of SVG at `scale` pixels to its unit. `pixels` is the part wanted, in whole pixels.
Surface rasterise(const std::string& svg, const Rect& pixels, double scale);

/// The box around the pixels that are not clear.
Rect inkOf(const Surface& surface);

std::string encodeWebp(const Surface& surface, const Rect& part);

}  // namespace pellix::bake
