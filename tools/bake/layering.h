#pragma once

#include "bake/draft.h"

namespace pellix::bake {

/// The pixels that a layer may cover.
Rect pixelsOf(const Layer& layer);

/// Joins the strokes of a clip and its descendants into as few pictures as their order allows: a stroke sinks into
/// an earlier picture unless something between the two lies under it. Throws SourceError for two siblings of one
/// name on one frame.
void joinLayers(Draft& clip);

}  // namespace pellix::bake
