/*
 * Arms a back and a forward button for each wheel after a delay, and tests the whole lock after
 * each turn. The clue is asked last, once the wheels match.
 */
#include "levels/fifteen_slot/wheel_lock.h"

#include "levels/common/pieces.h"

namespace pellix {

void WheelLock::arm(Clip& holder, Clip& level) const {
    const Pieces wheels(holder, "n", target.size(), states);
    const Pieces backward(holder, "s", target.size(), 1);
    const Pieces forward(holder, "ss", target.size(), 1);

    const auto turn = [lock = *this, wheels, backward, forward, &holder, &level](int number, int step) {
        Clip& wheel = holder[numbered("n", number)];
        // Frames count from 1, hence the shift to 0 and back. Adding `states` keeps the remainder
        // from going negative: with 10 states, frame 1 turned back gives 9 % 10 + 1 = 10.
        wheel.show((wheel.frame() - 1 + step + lock.states) % lock.states + 1);
        if (wheels.states() == lock.target && lock.clue()) {
            backward.disarm(Touch::press);
            forward.disarm(Touch::press);
            level.after(Duration::zero(), lock.outfun);
        }
    };
    holder.after(armDelay, [backward, forward, turn] {
        backward.arm(Touch::press, [turn](Clip& button) { turn(numberIn(button.name(), "s").value(), -1); });
        forward.arm(Touch::press, [turn](Clip& button) { turn(numberIn(button.name(), "ss").value(), 1); });
    });
}

}  // namespace pellix
