/*
 * Plays at random from a seeded generator, so a seed gives the same run of dice each time. Each
 * step picks one kind of input by weight, sends it through the hand and then waits briefly. When a
 * tapped control changes the view, that way is added to a map that the caller owns and can share
 * with others.
 */
#include "roam/rambler.h"

namespace pellix::roam {

void Rambler::step() {
    const int dice = below(100);
    if (dice < 68) {
        tapAControl();
    } else if (dice < 80) {
        touch("down", backButtonPlace);
        touch("up", backButtonPlace);
    } else if (dice < 90) {
        touchAnywhere();
    } else if (dice < 96) {
        drag();
    } else {
        // Of the dice 96 to 99, one gives back, one deactivate and two activate.
        hand_.attempt(dice == 96 ? "back" : dice == 97 ? "deactivate" : "activate");
    }
    hand_.wait(below(3) == 0 ? 0 : below(401));
}

void Rambler::touch(const char* verb, Point point) {
    // The inner brackets join the space to a string first; `verb + ' '` would be pointer
    // arithmetic.
    hand_.attempt(verb + (' ' + std::to_string(std::lround(point.x))) + ' ' + std::to_string(std::lround(point.y)));
}

void Rambler::tapAControl() {
    std::vector<Player::Control> controls = hand_.player.controls();
    std::erase_if(controls, [](const Player::Control& control) { return Hand::isAWayOut(control.clip); });
    if (controls.empty()) {
        return;
    }
    const Player::Control control = controls[static_cast<std::size_t>(below(controls.size()))];
    const std::string from = hand_.view();
    const std::string path = control.clip->path();
    touch("down", control.point);
    touch("up", control.point);
    if (hand_.playing() && hand_.view() != from) {
        // A destination already known for this control is kept.
        ways_[from].try_emplace(path, hand_.view());
    }
}

void Rambler::touchAnywhere() {
    if (const Point point{1.0 * below(1400), 1.0 * below(700)}; !hand_.leavesTheLevel(point)) {
        touch("down", point);
        touch("up", point);
    }
}

void Rambler::drag() {
    const std::vector<Player::Control> controls = hand_.player.controls();
    const Point from = controls.empty() ? Point{} : controls[static_cast<std::size_t>(below(controls.size()))].point;
    // Unlike tapAControl, this draws from a list that still holds the ways out, so the starting
    // point has to be checked.
    if (!hand_.leavesTheLevel(from)) {
        const Point to{1.0 * below(1400), 1.0 * below(700)};
        touch("down", from);
        hand_.wait(below(401));
        touch("move", to);
        touch("up", to);
    }
}

}  // namespace pellix::roam
