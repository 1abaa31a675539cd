#pragma once

#include <vector>

#include "stage/clip.h"

namespace pellix {

/// Pointers that are dragged round their origins. One counts while its last drag has left it pointing at its target;
/// the puzzle is finished by the release after which all count, and then stands still. A drag ends with its puzzle.
struct PointerPuzzle {
    /// How many degrees a pointer may be off to either side.
    static constexpr double tolerance = 12;

    struct Pointer {
        std::string clip;
        double offset = 0;   ///< its rotation when it points to the right
        std::string target;  ///< the clip at whose middle it has to point
    };

    std::vector<Pointer> pointers;
    /// A tap tests nothing and leaves the drag open: the pointer follows the next finger that moves.
    bool releaseNeedsMove = false;
    std::function<bool()> clue;  ///< no release counts while it is false; empty for a puzzle that needs none

    Duration delay{};
    Action watchFunc;  ///< `delay` after the last release, whatever view is shown by then

    /// Brings the pointers inside `face` to life. They and their targets are its children, and come and go together.
    /// The delay belongs to `level`.
    void arm(Clip& face, Clip& level) const;
};

}  // namespace pellix
