#pragma once

#include "bake/draft.h"
#include "bake/sources.h"

namespace pellix::bake {

/// Reads every scene into its tree of clips, touch areas and strokes, leaving out what no camera sees.
std::vector<Draft> draftScenes(const Sources& sources, Cache& cache);

}  // namespace pellix::bake
