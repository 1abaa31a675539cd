#pragma once

#include "stage/clip.h"

namespace pellix {

/// Buttons `s1`, `s2`, ... of which the first few must be pressed in the order of their numbers; any other press starts
/// the count again. The lamp `r1` burns while the presses are right. A whole sequence frees the final button `fit`.
struct SequenceLock {
    std::size_t buttons = 0;
    int length = 0;              ///< of the sequence
    std::function<bool()> clue;  ///< the sequence counts only while this holds

    Action onMatch;   ///< at the press that frees `fit`
    Action onSolved;  ///< at the press of `fit`

    /// Brings the buttons inside `holder` to life.
    void arm(Clip& holder) const;
};

}  // namespace pellix
