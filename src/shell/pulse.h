#pragma once

#include "stage/clip.h"

namespace pellix {

/// Lets a clip swell or shrink to that scale and back, for as long as it is on the stage.
inline void pulse(Clip& clip, double scale) {
    clip.tween({.scale = scale, .duration = 500ms, .endless = true, .repeatDelay = 200ms, .yoyo = true});
}

}  // namespace pellix
