/*
 * Slides a list of links 162 units at each press of an arrow and opens the links through the host.
 * Both arrows share one slide routine and one flag, which blocks a second slide until the first is
 * done.
 */
#include "shell/games_panel.h"

#include "shell/pulse.h"
#include "shell/settings.h"

namespace pellix {
namespace {

constexpr double rowHeight = 162;

}  // namespace

void GamesPanel::setUp(Clip& gamesPanel_mc) {
    Clip& panel = gamesPanel_mc;
    panel.setVisible(!closed_);
    // A tween ends with its page and may never reach its done action, so a flag left set by an
    // earlier page would block both arrows here.
    movePanVar_ = false;

    panel["up_mc"].onPress([this, &panel] { upFun(panel); });
    panel["down_mc"].onPress([this, &panel] { downFun(panel); });
    pulse(panel["up_mc"], 1.2);
    pulse(panel["down_mc"], 1.2);
    panel["down_mc"].hide();

    int number = 0;
    for (const char* link : settings::linkArray) {
        panel["clip_mc"][numbered("link", ++number)].onPress([this, link] { host_.openLink(link); });
    }
    panel["close_mc"].onPress([this, &panel] {
        closed_ = true;
        panel.tween({.y = 1500, .duration = 700ms});
    });
}

void GamesPanel::upFun(Clip& panel) {
    const double y = panel["clip_mc"].y();
    if (y > -1000) {
        scroll(panel["clip_mc"], -rowHeight, panel["down_mc"]);
    }
    if (y < -900) {
        panel["down_mc"].reveal();
        panel["up_mc"].hide();
    }
}

void GamesPanel::downFun(Clip& panel) {
    const double y = panel["clip_mc"].y();
    if (y < 1030) {
        scroll(panel["clip_mc"], rowHeight, panel["up_mc"]);
    }
    if (y > 1000) {
        panel["down_mc"].hide();
        panel["up_mc"].reveal();
    }
}

void GamesPanel::scroll(Clip& list, double by, Clip& arrowBack) {
    // The target counts from the present height, so a press in mid-slide would leave the list
    // between two rows.
    if (!std::exchange(movePanVar_, true)) {
        arrowBack.reveal();
        list.tween({.y = list.y() + by, .duration = 500ms, .done = [this] { movePanVar_ = false; }});
    }
}

}  // namespace pellix
