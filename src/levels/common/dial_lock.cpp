/*
 * Turns numbered clips into a combination lock: a touch advances one piece, compares the whole row
 * with the target and, on a match, starts the delay that ends in onSolved.
 */
#include "levels/common/dial_lock.h"

#include "levels/common/pieces.h"

namespace pellix {

void DialLock::arm(Clip& holder, Clip& level) const {
    const Pieces dials(holder, pieces, target.size(), states, suffix);
    dials.show(start);

    const auto step = [lock = *this, dials, &level](Clip& dial) {
        // With 4 states, frame 4 gives 4 % 4 + 1 = 1.
        dial.show(dial.frame() % lock.states + 1);
        if (dials.states() != lock.target || (lock.clue && !lock.clue())) {
            return;
        }
        if (lock.freezes) {
            dials.disarm(lock.stepOn);
        }
        level.after(lock.delay, lock.onSolved);
        if (lock.onMatch) {
            lock.onMatch();
        }
    };
    if (armDelay == Duration::zero()) {
        dials.arm(stepOn, step);
    } else {
        dials.front().after(armDelay, [dials, on = stepOn, step] { dials.arm(on, step); });
    }
}

}  // namespace pellix
