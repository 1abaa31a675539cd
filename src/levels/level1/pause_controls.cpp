/*
 * Switches the level between playing and paused, and asks for confirmation before the level is
 * given up. The visibility of `pauseBg_mc` is itself the pause state, so both the toggle and the
 * sound badge read it. The home button arms a yes and a no, and either answer disarms both through
 * dismiss().
 */
#include "levels/level1/pause_controls.h"

#include "levels/common/examine_panels.h"

namespace pellix {

PauseControls::PauseControls(Clip& level, Shell& shell, Action onHome)
    : level_(level), shell_(shell), onHome_(std::move(onHome)) {
    level_["pause1_mc"].onPress([this] { pauseFunction(); });
    level_["pauseBg_mc.pla_mc"].onPress([this] { pauseFunction(); });
    level_["home1_mc"].onPress([this] { homefun(); });
    showSound();
}

// The conditional binds looser than `||`, so frame 2 shows when either test is true.
void PauseControls::showSound() { level_["mute1_mc"].show(level_["pauseBg_mc"].visible() || shell_.muted() ? 2 : 1); }

void PauseControls::pauseFunction() {
    const bool pausing = !level_["pauseBg_mc"].visible();
    level_["pauseBg_mc"].setVisible(pausing);
    // Must follow setVisible(), because the badge reads the new visibility.
    showSound();
    shell_.holdClock(pausing);
    if (pausing) {
        shell_.stopAllSounds();
    } else {
        shell_.resumeMusic();
    }
}

void PauseControls::homefun() {
    Clip& homeup = level_["homeup_mc"];
    homeup.moveTo({344.7, ExaminePanels::restPlace.y});
    homeup.slideTo(ExaminePanels::openPlace, 1s);
    homeup["yes_btn"].onClick([this] { goHome(); });
    homeup["no_btn"].onClick([this] { stay(); });
    level_["stopAction_mc"].reveal();
    shell_.holdClock(true);
}

void PauseControls::goHome() {
    shell_.stopAllSounds();
    for (const char* spent : {"stopAction_mc", "home1_mc", "pause1_mc", "mute1_mc"}) {
        level_[spent].hide();
    }
    // The empty action leaves the clock held, where stay() releases it after the slide.
    dismiss({});
    onHome_();
}

void PauseControls::stay() {
    dismiss([this] {
        level_["stopAction_mc"].hide();
        shell_.holdClock(false);
    });
}

void PauseControls::dismiss(Action done) {
    Clip& homeup = level_["homeup_mc"];
    homeup["yes_btn"].off(Touch::click);
    homeup["no_btn"].off(Touch::click);
    homeup.slideTo(ExaminePanels::restPlace, 1s, std::move(done));
}

}  // namespace pellix
