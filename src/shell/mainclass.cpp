/*
 * Ties each labelled frame of the root clip to the method that sets up that page, and gives levels
 * their clock, scores, sound and adverts. Entering a frame runs its script, so control passes from
 * page to page through showPage. The constructor registers the scripts before it starts the
 * loading screen, whose end sets the root playing towards them.
 */
#include "shell/mainclass.h"

#include "nature/random_number.h"
#include "shell/settings.h"

namespace pellix {

Mainclass::Mainclass(Clip& root, Host& host, const Package& package, LevelTable levels)
    : root_(root),
      host_(host),
      package_(package),
      levels_(std::move(levels)),
      scores_(host.openStore("Pellix")),
      music_(host),
      gamesPanel_(host) {
    root_.onFrame("playPage", [this] { playPage(); });
    root_.onFrame("levelpage", [this] { levelpage(); });
    root_.onFrame("addlevel", [this] { addlevel(); });
    root_.onFrame("escapepage", [this] { escapepage(); });
    root_.onFrame("scorepage", [this] { scorepage(); });

    host_.adverts().showBanner(settings::bannerID, 728, 90, Adverts::Place::bottomCentre);
    host_.keepAwake();
    root_["stopPanel"].hide();
    loadingPage();
}

void Mainclass::showPage(std::string_view label) {
    root_["stopPanel"].hide();  // it stands on every page, and a level may end under the open options panel
    root_.enter(label);
}

void Mainclass::handleKeys() {
    Clip& gamesClose_mc = root_["gamesClose_mc"];
    // An earlier "no" may still be fading the dialog out. If that fade ran on, its end would hide
    // the dialog just opened again.
    gamesClose_mc.stopTweens();
    gamesClose_mc.setAlpha(1);
    gamesClose_mc.reveal();
    gamesClose_mc.setY(378);

    gamesClose_mc["yes_btn"].onPress([this] {
        music_.stopAllSounds();
        host_.quit();
    });
    gamesClose_mc["no_btn"].onPress([&gamesClose_mc] {
        const auto putAway = [&gamesClose_mc] {
            gamesClose_mc.hide();
            gamesClose_mc.setY(1500);
        };
        gamesClose_mc.tween({.alpha = 0, .duration = 700ms, .done = putAway});
    });
}

void Mainclass::onActivate() {
    // The flag is set by playPage and cleared by escapepage, so outside that stretch a change of
    // activation leaves the sound alone.
    if (hearsActivation_) {
        music_.play();
    }
}

void Mainclass::onDeactivate() {
    if (hearsActivation_) {
        music_.stopAllSounds();
    }
}

void Mainclass::scoreFunc() {
    // Held first, so that no further second is added to the time from which the score is worked
    // out.
    clock_->hold(LevelClock::Hold::ended, true);
    scores_.scoreFunc(lev_);
}

void Mainclass::interAdFun() {
    if (Adverts& adverts = host_.adverts(); adverts.interstitialReady()) {
        adverts.showInterstitial();
    } else {
        // Nothing is shown this time; the advert is requested so that a later call may find it
        // ready.
        adverts.cacheInterstitial(settings::fullID);
    }
}

void Mainclass::videoAdFun() {
    if (Adverts& adverts = host_.adverts(); adverts.videoReady()) {
        adverts.showVideo();
    } else {
        adverts.cacheVideo(settings::videoID);
    }
}

std::vector<int> Mainclass::generateRandom(int lowest, int highest) {
    return nature::randomNumber::generateRandom(lowest, highest, [this] { return host_.random(); });
}

}  // namespace pellix
