/*
 * Opens and closes the options panel over a running level. Opening holds the level's clock, and
 * closing lifts that one hold. The buttons that lead to another page leave through showPage, which
 * also hides the stop panel.
 */
#include "shell/mainclass.h"
#include "shell/settings.h"

namespace pellix {

void Mainclass::optionsFunc() {
    Clip& panel = root_["optionsPanel"];
    root_["stopPanel"].reveal();
    panel.slideTo({600, 350}, 500ms);
    clock_->hold(LevelClock::Hold::options, true);

    panel["closeOp"].onClick([this] { closeOptionsPanel(); });
    panel["menuBtn"].onClick([this] {
        music_.stopAllSounds();
        showPage("playPage");
    });
    // Levels count from 1 and the array from 0, so level 8 takes entry 7.
    linkOnClick("optionsPanel.walk_mc", settings::walkthroughVideos.at(static_cast<std::size_t>(lev_ - 1)));
    panel["sound"].onClick([this] {
        music_.setMuted(!music_.muted());
        showMuted();
        bgClip_->soundChanged();
    });
    panel["levelSelectBtn"].onClick([this] { showPage("levelpage"); });
    showMuted();
}

void Mainclass::closeOptionsPanel() {
    // Other holds stay in force: a level that has paused itself, or has not started, keeps its
    // clock still.
    clock_->hold(LevelClock::Hold::options, false);
    root_["stopPanel"].hide();
    root_["optionsPanel"].slideTo({600, -350}, 500ms);
}

void Mainclass::showMuted() { root_["optionsPanel.sound"].show(music_.muted() ? 2 : 1); }

}  // namespace pellix
