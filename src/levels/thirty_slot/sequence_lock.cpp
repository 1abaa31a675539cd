/*
 * Plays the sequence lock by counting right presses in a number that all presses share, until the
 * whole sequence frees the final button.
 */
#include "levels/thirty_slot/sequence_lock.h"

#include "levels/common/pieces.h"

namespace pellix {
namespace {

constexpr int unlit = 1;
constexpr int lit = 2;
constexpr int lampLit = 3;

}  // namespace

void SequenceLock::arm(Clip& holder) const {
    const Pieces board(holder, "s", buttons, unlit);
    const auto cnt = std::make_shared<int>(0);  // the right presses so far
    board.arm(Touch::press, [lock = *this, board, cnt, &holder](Clip& button) {
        // A wrong press counts for nothing, even on s1: after 1, 2, 1 the count is 0, not 1. A
        // full sequence entered without the clue must be entered afresh too.
        const bool right = *cnt < lock.length && numberIn(button.name(), "s") == *cnt + 1;
        *cnt = right ? *cnt + 1 : 0;
        board.show(std::vector<int>(lock.buttons, unlit));
        button.show(right ? lit : unlit);
        holder["r1"].show(right ? lampLit : unlit);
        if (*cnt == lock.length && lock.clue()) {
            board.disarm(Touch::press);
            holder["fit"].show(lit);
            holder["fit"].onPress(lock.onSolved);
            lock.onMatch();
        }
    });
}

}  // namespace pellix
