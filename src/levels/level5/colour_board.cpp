/*
 * Runs the colour board in s13: the right glass opens a panel, and the hotspot behind it leads to
 * a view where a receptacle takes its own item. All progress is kept in the flags of `colours_`,
 * from which restoreBoard rebuilds opened panels and filled receptacles. blockAllBut and unblock
 * bracket the opening animation.
 */
#include "levels/level5/level5.h"

namespace pellix {
namespace {

constexpr const char* boardView = "s13";
constexpr int panelOpen = 6;
constexpr int receptacleFilled = 3;

}  // namespace

void level5::declareReceptacles() {
    for (const Colour& colour : colours_) {
        const std::string name = numbered("s", colour.number);
        const auto fill = [this, &colour, name] {
            animate(at(name), 2, receptacleFilled, beat, reward(colour.filled));
        };
        const auto arm = [this, &colour, name, fill] { target(at(name), colour.filling, fill); };
        const auto restoreNiche = [this, &colour, name] { restore(name, {{colour.filled, receptacleFilled}}); };
        views.add(restoreNiche, {{colour.view, boardView, arm}});
    }
}

void level5::restoreBoard() {
    for (const Colour& colour : colours_) {
        if (colour.opened) {
            at(colour.prop).show(panelOpen);
            restore(colour.prop + numbered(".s", colour.number), {{colour.filled, receptacleFilled}});
        }
    }
}

void level5::armBoard() {
    for (const Colour& colour : colours_) {
        Clip& panel = at(colour.prop);
        panel.onFrame(panelOpen,
                      [this, &colour] { hotspot(colour.prop + numbered(".hit", colour.number), colour.view); });
        target(panel, colour.glass, [this, &colour, &panel] {
            blockAllBut(colour);
            play(panel, 2, panelOpen, [this, &colour] {
                unblock();
                // Set before the restore, because restoreBoard skips a panel whose flag is not
                // set.
                colour.opened.set();
                views.restore();
            });
        });
    }
}

void level5::blockAllBut(const Colour& opening) {
    at("invent_hit").reveal();
    for (const Colour& colour : colours_) {
        // While yellow (2) opens, b1 and b3 show and b2 is hidden.
        at(numbered("b", colour.number)).setVisible(colour.number != opening.number);
    }
}

void level5::unblock() {
    at("invent_hit").hide();
    // The cabinet has clips named b2 and b3 too. If the player has moved on, hiding them here
    // would hide the cabinet's.
    if (views.shown() == boardView) {
        for (const Colour& colour : colours_) {
            at(numbered("b", colour.number)).hide();
        }
    }
}

}  // namespace pellix
