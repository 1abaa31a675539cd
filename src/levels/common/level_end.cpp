/*
 * Runs the closing sequence once: the options are hidden, the score is computed and stored, and
 * the banner passes through before the next page.
 */
#include "levels/common/level_end.h"

namespace pellix {

void LevelEnd::run() {
    if (std::exchange(begun_, true)) {
        return;
    }
    shell_.hideOptions();
    if (rules_.storeFirst) {
        shell_.incFunc();
    }
    shell_.scoreFunc();
    shell_.incFunc();
    tweeningFunc();
}

void LevelEnd::tweeningFunc() {
    level_[rules_.banner].slideTo({555, 331}, 1s);
    // The banner rests for 0.8 s after its 1 s slide; the page changes at 2.8 s.
    level_.after(1800ms, [this] {
        level_[rules_.banner].slideTo({555, -326}, 1s);
        level_.after(1000ms, [this] { shell_.showPage(rules_.nextPage); });
    });
}

}  // namespace pellix
