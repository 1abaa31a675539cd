/*
 * Arms the level's puzzles on entry to their view, or when a prop arrives at the frame that holds
 * one. Presses change what the pieces show, and a match counts only while its clue condition is
 * true. Solving sets a flag that outlives the view, and a short delay then leads to the prop that
 * the flag unlocks. The views read these flags when they are entered, so the flag has to be set
 * before the view changes.
 */
#include <array>

#include "levels/common/dial_lock.h"
#include "levels/common/pieces.h"
#include "levels/common/swap_puzzle.h"
#include "levels/level1/level1.h"

// The locks in views set their flag at the solving press, so their delayed step may end with their view.

namespace pellix {
namespace {

/// One half of the owl: two controls that each count presses round and round. What they show is up to `onStep`, since
/// a half that is solved no longer shows its counts.
struct CountingPair {
    std::string controls;  ///< "g" for `g1` and `g2`
    int states;
    int target;
    std::function<void(int number, int count)> onStep;
    std::function<bool()> clue;
    Action onMatch;

    // Counts start at 1 whenever the pair is armed. They live behind a shared pointer, so copies
    // of the handler go on counting together after this call has returned.
    void arm(Clip& toy) const {
        const Pieces pieces(toy, controls, 2, 1);
        const auto counts = std::make_shared<std::map<int, int>>(std::map<int, int>{{1, 1}, {2, 1}});
        pieces.arm(Touch::press, [pair = *this, pieces, counts](Clip& control) {
            const int number = numberIn(control.name(), pair.controls).value();
            int& count = counts->at(number);
            // Wraps from the last state to 1: with 8 states, 7 becomes 8 and 8 becomes 1. A target
            // of 6 is thus reached by five presses of a control.
            count = count % pair.states + 1;
            // Shows the step before the match is tested, so the solving press is displayed while
            // the half's flag is still unset.
            pair.onStep(number, count);
            if (pair.clue() && counts->at(1) == pair.target && counts->at(2) == pair.target) {
                pieces.disarm(Touch::press);
                pair.onMatch();
            }
        });
    }
};

}  // namespace

void level1::armNumberLock() {
    const auto plfun = [this] {
        // The view may have changed to `hom` during the delay, and the player must not be pulled
        // back from there. Skipping the step loses nothing, since `re` is set separately in
        // `onMatch`.
        if (views.shown() != "hom") {
            views.show("s6");
            shell.interAdFun();
        }
    };
    DialLock{.pieces = "w",
             .suffix = "_mc",
             .states = 10,
             .target = {10, 6, 3, 9},
             .clue = [this] { return t[book] && c2; },
             .freezes = false,
             .onMatch = [this] { re.set(); },
             .delay = 300ms,
             .onSolved = plfun}
        .arm(scene, scene);
}

void level1::armToyDials() {
    Clip& toy = at("toy");
    for (const int number : {1, 2}) {
        showByFlags(toy[numbered("gg", number)], {{pom4, 5}});
        showByFlags(toy[numbered("h", number)], {{puzx, 2}});
    }

    const auto clue = [this] { return at("pan7_mc").frame() == 2; };
    // Runs after either half is solved, but goes on only when both flags are set. The half that is
    // finished last therefore opens the way, in whichever order they are done.
    const auto recfun = [this] {
        if (pom4 && puzx) {
            views.show("s8");
            shell.interAdFun();
        }
    };
    const auto solves = [&toy, recfun](const Flag& half) {
        return [&toy, recfun, half] {
            half.set();
            toy.after(400ms, recfun);
        };
    };
    const auto turnEye = [this, &toy](int number, int count) {
        // A solved eye stays on frame 1 and leaves `gg` alone, so further presses cannot disturb
        // the solved picture.
        toy[numbered("g", number)].show(pom4 ? 1 : 2);
        if (!pom4) {
            toy[numbered("gg", number)].show(count);
        }
    };
    const auto turnDial = [&toy](int number, int count) { toy[numbered("h", number)].show(count); };

    CountingPair{.controls = "g", .states = 8, .target = 6, .onStep = turnEye, .clue = clue, .onMatch = solves(pom4)}
        .arm(toy);
    CountingPair{.controls = "h", .states = 7, .target = 7, .onStep = turnDial, .clue = clue, .onMatch = solves(puzx)}
        .arm(toy);
}

/// The ribbon comes off the nesting doll, and then one top after another.
void level1::armCaps() {
    Clip& pen = at("pan_mc.pen_mc");
    Clip& bouch = at("pan_mc.bouch_mc");
    bouch.onPress([&bouch, &pen] {
        bouch.hide();
        pen.show(2);
    });
    stepOn(pen, 2, "cap_mc", pri1);
    stepOn(pen, 3, "cap1_mc", ma);
    stepOn(pen, 4, "cap2_mc", acc);
    // No flag records this step, whereas the three before it hand one to stepOn().
    pen.onFrame(5, [&pen] { pen["cap3_mc"].onPress([&pen] { pen.show(6); }); });
    offerOn(pen, 6, "sobj3_mc");
}

void level1::armPainting() {
    Clip& paint = at("pan9_mc.paint");
    paint.onFrame(2, [this, &paint] {
        const auto outfun = [this, &paint] {
            cluva1.set();
            paint.show(3);
        };
        SwapPuzzle{.tiles = "p", .start = {1, 9, 6, 3, 5, 8, 7, 2, 4}, .delay = 500ms, .onSolved = outfun}.arm(
            paint["puz"], scene);
    });
    offerOn(paint, 3, "sobj14_mc");
}

void level1::armSwitchBox() {
    Clip& clv = at("clv");
    const auto offerBoth = [this, &clv] {
        offer(clv["sobj16_mc"]);
        offer(clv["sobj17_mc"]);
    };
    // Runs on arrival at frame 1. `hig` is the control that opens the box, so it stays hidden
    // until the switches have been solved.
    const auto shut = [this, &clv] {
        clv["hig"].setVisible(last2);
        armSwitches(clv);
    };
    armOpenable(clv, 4, false, {2, "close1", offerBoth}, {1, "hig", shut});
}

void level1::armSwitches(Clip& clv) {
    const Pieces switches(clv, "k", 12, 2);
    switches.arm(Touch::press, [this, &clv, switches](Clip& pressed) {
        // Toggles between the two frames: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1.
        pressed.show(pressed.frame() % 2 + 1);
        // The frame test comes first, so no latch can catch before the panel is on frame 2, even
        // if the switches already stand right.
        if (at("pan11_mc").frame() == 2 && latch(switches.states())) {
            last2.set();
            switches.disarm(Touch::press);
            at("blo").reveal();
            clv.after(400ms, [this, &clv] {
                // Frame 2 is the opened side from armSwitchBox(), whose script sets `open[4]`,
                // clears `close[4]` and offers both items.
                clv.show(2);
                shell.interAdFun();
            });
        }
    });
}

/// Each latch catches for good once its switch is on and the latch before it has caught. True when all four have.
bool level1::latch(const std::vector<int>& switches) {
    // Latches are numbered from 1 and follow switches 1, 6, 3 and 9. With 1, 6 and 9 on but 3 off,
    // the first two catch and the loop stops at the third, so 9 does not count yet. Switch 1 may
    // then go off again, because its latch has already caught.
    int number = 0;
    for (const std::size_t itsSwitch : std::array<std::size_t, 4>{1, 6, 3, 9}) {
        const Flag caught = latched[++number];
        if (!caught && switches.at(itsSwitch - 1) != 2) {
            return false;
        }
        caught.set();
    }
    return true;
}

void level1::armTileBoard() {
    const auto recfun = [this] {
        views.show("s16");
        shell.interAdFun();
    };
    Clip& board = at("board");
    DialLock{.pieces = "p",
             .states = 4,
             .target = {3, 2, 2, 2, 4, 4, 1, 3, 1, 2, 4, 3, 4, 1, 2, 1},
             .clue = [this] { return at("pan13_mc").frame() == 2; },
             .onMatch = [this] { bx.set(); },
             .delay = 400ms,
             .onSolved = recfun}
        .arm(board, board);
}

}  // namespace pellix
