/*
 * Replays the acts of a walkthrough on a level in an unknown state, as far as they can still be
 * done. For each act, walkTheRoad has prepare bring back the panel, view and selected item, then
 * sends the act's commands through the hand. Views are reached by goTo, which follows the known
 * ways and otherwise goes back. Acts that cannot be prepared are skipped, so another walk can get
 * further than the last.
 */
#include "roam/finisher.h"

#include <set>

namespace pellix::roam {

void Finisher::walkTheRoad(bool searching) {
    hand_.rest();
    hand_.closeOverlays();
    panelItem_ = 0;
    for (const Road::Act& act : road_.acts) {
        if (hand_.playing() && prepare(act)) {
            for (const std::string& command : act.commands) {
                if (!hand_.follow(command) && searching && act.panelItem == 0) {
                    uncover(act, command);
                }
            }
            hand_.rest();
        }
    }
    hand_.rest();
    hand_.rest();
}

/// What is wanted may lie behind a door that has been shut again, so this opens whatever the view's props offer.
void Finisher::uncover(const Road::Act& act, const std::string& command) {
    // The paths are gathered before the first tap, because a tap can change which controls there
    // are; each path is checked again when its turn comes.
    std::vector<std::string> paths;
    for (const Player::Control& control : hand_.player.controls()) {
        if (control.clip->path().starts_with("cont_mc") && !Hand::itemOf(*control.clip)) {
            paths.push_back(control.clip->path());
        }
    }
    for (const std::string& path : paths) {
        hand_.tap(path);
        hand_.rest();
        hand_.closeOverlays();
        if (!hand_.playing() || !prepare(act) || hand_.follow(command)) {
            return;
        }
    }
}

bool Finisher::prepare(const Road::Act& act) {
    if (panelItem_ != act.panelItem) {
        hand_.closeOverlays();
        panelItem_ = 0;
        if (act.panelItem != 0 && hand_.select(act.panelItem)) {
            hand_.rest();
            panelItem_ = act.panelItem;
        }
    }
    // The item can differ here only when select has failed. An act in a panel needs just that
    // panel, whatever the view; other acts need their view.
    if (panelItem_ != act.panelItem || (act.panelItem == 0 && !goTo(act.view))) {
        return false;
    }
    if (act.selected != 0) {
        hand_.select(act.selected);
    }
    return hand_.playing();
}

/// The controls of the view shown that lead towards another, the shortest way first.
std::vector<std::string> Finisher::waysTowards(const std::string& view) const {
    std::vector<std::string> controls;
    // Searches backwards from the goal, breadth first. If `door` leads from A to B and `gate` from
    // B to C, a search for C from A queues C, then B, and returns `door`. The list grows during
    // the loop, hence the index.
    std::vector<std::string> nearestFirst{view};
    const std::string here = hand_.view();
    for (std::size_t next = 0; next < nearestFirst.size(); ++next) {
        for (const auto& [from, exits] : ways_) {
            for (const auto& [control, to] : exits) {
                if (to == nearestFirst[next] && from == here) {
                    controls.push_back(control);
                } else if (to == nearestFirst[next] &&
                           std::count(nearestFirst.begin(), nearestFirst.end(), from) == 0) {
                    nearestFirst.push_back(from);
                }
            }
        }
    }
    return controls;
}

bool Finisher::goTo(const std::string& view) {
    constexpr int mostSteps = 12;
    std::set<std::string> tried;
    for (int step = 0; step < mostSteps && hand_.playing() && hand_.view() != view; ++step) {
        const std::string here = hand_.view();
        const std::vector<std::string> controls = waysTowards(view);
        // A control counts as tried in its view even when the tap fails, so one call does not
        // press a useless door there twice.
        const auto takes = [&](const std::string& path) { return tried.insert(here + path).second && hand_.tap(path); };
        if (std::any_of(controls.begin(), controls.end(), takes)) {
            hand_.rest();
        } else if (!hand_.goBack()) {
            break;
        }
    }
    return hand_.view() == view;
}

}  // namespace pellix::roam
