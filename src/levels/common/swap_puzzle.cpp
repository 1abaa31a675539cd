/*
 * Lets pairs of presses swap the frames of two tiles until the frames stand in ascending order.
 */
#include "levels/common/swap_puzzle.h"

#include "levels/common/pieces.h"

namespace pellix {

void SwapPuzzle::arm(Clip& holder, Clip& level) const {
    const Pieces board(holder, tiles, start.size(), static_cast<int>(start.size()));
    board.show(start);

    const auto held = std::make_shared<Clip*>();  // the first tile of a pair
    board.arm(Touch::press, [puzzle = *this, board, held, &level](Clip& tile) {
        // The first press finds null and stores its tile; the second takes that tile out and
        // leaves null for a new pair.
        if (Clip* first = std::exchange(*held, *held != nullptr ? nullptr : &tile)) {
            const int state = first->frame();
            first->show(tile.frame());
            tile.show(state);
        }
        // Sorted means that tile i shows state i only if start holds each number from 1 to its
        // size once.
        if (const std::vector<int> states = board.states(); std::is_sorted(states.begin(), states.end())) {
            board.disarm(Touch::press);
            level.after(puzzle.delay, puzzle.onSolved);
            if (puzzle.onMatch) {
                puzzle.onMatch();
            }
        }
    });
}

}  // namespace pellix
