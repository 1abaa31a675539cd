#pragma once

#include <set>

#include "stage/clip.h"

namespace pellix {

/// The seconds interval of one play of a level. It ticks while nothing holds it, and ends with its owner.
class LevelClock {
public:
    enum class Hold { notStarted, options, levelPause, ended };

    LevelClock(Clip& owner, Action timerFunc) : owner_(owner), timerFunc_(std::move(timerFunc)) {}

    void hold(Hold reason, bool held) {
        if (held) {
            holds_.insert(reason);
        } else {
            holds_.erase(reason);
        }
        Clip* owner = owner_.get();
        if (owner != nullptr && !holds_.empty()) {
            owner->cancel(std::exchange(tId_, {}));
        } else if (owner != nullptr && tId_ == TimerId{}) {
            tId_ = owner->every(1000ms, timerFunc_);
        }
    }

private:
    ClipRef owner_;
    Action timerFunc_;
    std::set<Hold> holds_{Hold::notStarted};
    TimerId tId_{};
};

}  // namespace pellix
