#pragma once

#include <optional>

#include "host/host.h"
#include "levels/common/contract.h"
#include "shell/games_panel.h"
#include "shell/level_clock.h"
#include "shell/level_select.h"
#include "shell/music.h"
#include "shell/scoreboard.h"
#include "stage/package.h"

namespace pellix {

/// The shell: the pages around the levels, which are the frames of the root clip, and the services that levels use.
class Mainclass : private Shell {
public:
    /// Starts on the loading screen.
    Mainclass(Clip& root, Host& host, const Package& package, LevelTable levels);

    /// The device's back key: asks before quitting.
    void handleKeys();
    void onActivate();
    void onDeactivate();

    const Scoreboard& scores() const { return scores_; }
    /// The level that is being played; null on every other page.
    const Playable* level() const { return root_.label() == "addlevel" ? bgClip_.get() : nullptr; }

private:
    // The pages (pages.cpp).
    void loadingPage();
    void playPage();
    void levelpage();
    void addlevel();
    void escapepage();
    void scorepage();
    void startFunc();
    void againfunc();
    void linkOnClick(std::string_view button, const char* url);
    void videoAdFun();

    // The options panel (options_panel.cpp).
    void optionsFunc();
    void closeOptionsPanel();
    void showMuted();

    // The level contract.
    void coverOptions(bool covered) override { root_["ophide"].setVisible(covered); }
    void hideOptions() override { root_["options"].hide(); }
    void startClock() override { clock_->hold(LevelClock::Hold::notStarted, false); }
    void holdClock(bool held) override { clock_->hold(LevelClock::Hold::levelPause, held); }
    void scoreFunc() override;
    void incFunc() override { scores_.incFunc(lev_); }
    void interAdFun() override;
    void stopAllSounds() override { music_.stopAllSounds(); }
    void resumeMusic() override { music_.play(); }
    bool muted() const override { return music_.muted(); }
    std::vector<int> generateRandom(int lowest, int highest) override;
    void showPage(std::string_view label) override;

    Clip& root_;
    Host& host_;
    const Package& package_;
    LevelTable levels_;

    Scoreboard scores_;
    Music music_;
    LevelSelect levelSelect_;
    GamesPanel gamesPanel_;
    bool hearsActivation_ = false;

    int lev_ = 2;                       ///< the level chosen last
    std::unique_ptr<Playable> bgClip_;  ///< outlives its page, since it may be the one that leaves it
    std::optional<LevelClock> clock_;
};

}  // namespace pellix
