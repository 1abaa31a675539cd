#pragma once

#include "stage/layout.h"

// Small layouts for tests that need no art.

namespace pellix {

inline Part picture(Rect box, FrameSet frames = everyFrame) {
    return {.kind = Part::Kind::picture, .frames = frames, .box = box, .picture = 1};
}

inline Part child(ClipLayout clip, FrameSet frames = everyFrame) {
    return {.kind = Part::Kind::clip, .frames = frames, .clip = std::move(clip)};
}

/// A clip that is a picture of 100 by 100.
inline ClipLayout square(std::string name, Point position = {}, int frameCount = 1) {
    return {
        .name = std::move(name), .position = position, .frameCount = frameCount, .parts = {picture({0, 0, 100, 100})}};
}

}  // namespace pellix
