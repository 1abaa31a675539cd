/*
 * Holds the scripts that run on arrival at each page. Loading leads to the play page, then to
 * level selection, which stores the chosen level in lev_ before the level page reads it. The level
 * leaves its page through the shell, and the closing pages lead back to the play page through
 * againfunc. Handlers are armed afresh on each arrival.
 */
#include "shell/mainclass.h"
#include "shell/preloader.h"
#include "shell/pulse.h"
#include "shell/settings.h"

namespace pellix {

// The handler keeps the bare pointer, so the text must outlive the button, as the constants in
// settings do.
void Mainclass::linkOnClick(std::string_view button, const char* url) {
    root_[button].onClick([this, url] { host_.openLink(url); });
}

void Mainclass::loadingPage() {
    PreloaderClass::start(root_["preloader"], host_, [this] { root_.playFrom(2); });
}

void Mainclass::playPage() {
    // The preloader left the root playing on from frame 2, and without this stop it would run past
    // the page.
    root_.stop();
    root_["play_btn"].onPress([this] { showPage("levelpage"); });
    music_.play();
    hearsActivation_ = true;
    linkOnClick("more_btn", settings::makersPage);
    linkOnClick("gameTile", settings::tilePage);
}

void Mainclass::levelpage() {
    const auto open = [this](int level) {
        return level <= scores_.selectCnt() && levels_.contains(numbered("level", level));
    };
    levelSelect_.enter(root_, open, [this](int level) {
        lev_ = level;
        showPage("addlevel");
    });
    if (scores_.selectCnt() == 1) {
        root_["nextlevel"].hide();
    }
}

void Mainclass::addlevel() {
    root_["options"].onClick([this] { optionsFunc(); });
    startFunc();
}

void Mainclass::startFunc() {
    const std::string name = numbered("level", lev_);
    Clip& container = root_["cont_mc"];
    Clip& scene = container.attach(package_.scene(name), "bgClip");
    // The clock exists before the level is built, because the level gets the shell and may use the
    // clock from its constructor. It begins held until startClock.
    clock_.emplace(scene, [this] { scores_.timerFunc(lev_); });
    try {
        // A previous level lives until this assignment, so it can still finish the call with which
        // it left its page.
        bgClip_ = levels_.at(name)(scene, *this);
    } catch (...) {
        // The handlers, delays and tweens that the level set up before its construction failed hold the level,
        // which is gone: they go with its scene.
        container.detach(scene);
        throw;
    }
    bgClip_->start();
}

void Mainclass::escapepage() {
    videoAdFun();
    root_["nextbtnn"].onPress([this] { showPage("scorepage"); });
    root_["rate_mc"].after(10ms, [this] { linkOnClick("rate_mc", settings::storePage); });
    hearsActivation_ = false;
}

void Mainclass::scorepage() {
    videoAdFun();
    root_["totalscore_mc"].setText(std::to_string(scores_.overallScore()));
    root_["totaltime_mc"].setText(scores_.overallTime());
    root_["Again_btn"].onPress([this] { againfunc(); });
    pulse(root_["newlevel_mc"], 0.9);
    root_["backbtnn"].onPress([this] { showPage("escapepage"); });
    linkOnClick("more_btn", settings::makersPage);
    gamesPanel_.setUp(root_["gamesPanel_mc"]);
}

void Mainclass::againfunc() {
    levelSelect_.rewind();
    // Clears the playing mark too, so playPage starts the loop again from a stopped state.
    music_.stopAllSounds();
    scores_.final_refresh();
    showPage("playPage");
}

}  // namespace pellix
