#pragma once

#include "levels/common/contract.h"

namespace pellix {

/// The end of a level: its result goes to the shell, the banner slides in and out, and the shell moves on.
class LevelEnd {
public:
    struct Rules {
        std::string banner = "levelCompleted";
        /// The store is also consulted before the score is computed, so a replay is scored on the stored seconds.
        bool storeFirst = true;
        std::string nextPage = "levelpage";
    };

    LevelEnd(Clip& level, Shell& shell, Rules rules) : level_(level), shell_(shell), rules_(std::move(rules)) {}

    /// Only the first call counts.
    void run();

private:
    void tweeningFunc();

    Clip& level_;
    Shell& shell_;
    Rules rules_;
    bool begun_ = false;
};

}  // namespace pellix
