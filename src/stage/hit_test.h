#pragma once

#include "stage/clip.h"

namespace pellix {

/// No touch area is narrower or lower than this, however small its drawing.
inline constexpr double fingerSize = 80;

/// The box on the stage around all that a finger can touch of the clip.
Rect touchBox(const Clip& clip);

/// The topmost shown clip under a point of the stage that takes touches, or null. `also` counts as one that does.
Clip* clipAt(Clip& root, Point point, const Clip* also = nullptr);

}  // namespace pellix
