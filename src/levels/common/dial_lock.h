#pragma once

#include <vector>

#include "stage/clip.h"

namespace pellix {

/// Pieces that each step to their next frame at a touch, and from the last to the first. The lock is solved by the
/// touch after which every piece shows its target while the clue has been seen.
struct DialLock {
    std::string pieces;  ///< "z" for `z1`, `z2`, ...
    std::string suffix;  ///< "_mc" for `z1_mc`, `z2_mc`, ...
    int states = 0;
    std::vector<int> target;
    std::vector<int> start;  ///< empty for all on state 1
    Touch stepOn = Touch::press;
    Duration armDelay{};  ///< before the pieces answer

    std::function<bool()> clue;  ///< empty for a lock that needs none
    bool freezes = true;         ///< the pieces answer no more once they match

    Action onMatch;  ///< at the solving touch
    Duration delay{};
    Action onSolved;  ///< `delay` later, whatever view is shown by then

    /// Brings the pieces inside `holder` to life. The delay belongs to `level`.
    void arm(Clip& holder, Clip& level) const;
};

}  // namespace pellix
