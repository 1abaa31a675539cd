#pragma once

#include "levels/common/contract.h"

namespace pellix {

/// The level's own pause button and home button. Each holds the level's clock while it is in force, and covers the
/// other.
class PauseControls {
public:
    /// `onHome` runs when the player has confirmed that they give the level up.
    PauseControls(Clip& level, Shell& shell, Action onHome);

    /// The badge shows the sound off while the pause holds and while the player has turned it off in the options.
    void showSound();

private:
    void pauseFunction();
    void homefun();
    void goHome();
    void stay();
    /// Slides the confirmation away. It takes one answer only.
    void dismiss(Action done);

    Clip& level_;
    Shell& shell_;
    Action onHome_;
};

}  // namespace pellix
