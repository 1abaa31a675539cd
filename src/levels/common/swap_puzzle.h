#pragma once

#include <vector>

#include "stage/clip.h"

namespace pellix {

/// Tiles of one picture in a scrambled order. The second of two presses exchanges the two tiles' states; the puzzle
/// is solved by the press after which tile i shows state i.
struct SwapPuzzle {
    std::string tiles;       ///< "s" for `s1`, `s2`, ...
    std::vector<int> start;  ///< the state of each tile

    Action onMatch;  ///< at the solving press
    Duration delay{};
    Action onSolved;  ///< `delay` later, whatever view is shown by then

    /// Brings the tiles inside `holder` to life. The delay belongs to `level`.
    void arm(Clip& holder, Clip& level) const;
};

}  // namespace pellix
