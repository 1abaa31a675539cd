#pragma once

#include <vector>

#include "stage/clip.h"

namespace pellix {

/// Wheels `n1`, `n2`, ..., each turned back by its button `sK` and on by its button `ssK`, round and round. The lock is
/// solved by the press after which every wheel shows its target while the clue has been seen.
struct WheelLock {
    int states = 0;
    std::vector<int> target;
    Duration armDelay{};  ///< before the buttons answer
    std::function<bool()> clue;
    Action outfun;  ///< right after the solving press

    /// Brings the wheels and buttons inside `holder` to life. The step to `outfun` belongs to `level`.
    void arm(Clip& holder, Clip& level) const;
};

}  // namespace pellix
