/*
 * Declares the views from "s1" to the close-ups below it and brings their props back to the state
 * that the flags record. Each entry in the list names a view, the view above it and the action
 * that arms it, while one restore function serves the whole list. A use or a solved lock sets a
 * flag; the next restore turns that flag into a frame, and handlers bound to that frame make the
 * following step possible. Views, targets and frames are tied together only by strings and
 * numbers, so they have to be changed together.
 */
#include "levels/level7/level7.h"

namespace pellix {

void level7::declareAviary() {
    const auto wallBoxes = [this] {
        hotspotUntil(use[8], "hita2", "s21");
        hotspotUntil(openwood, "hita3", "s17");
        offerOn(at("cluecupboard"), 5, "object9");
        offerOn(at("keyscups"), 2, "object12");
    };
    // The four dials open at 3, 1, 4, 2, from z1 to z4, each having four states. The tally is
    // spent with the lock, so nothing later may depend on it.
    const auto keySafeLock = [this] {
        dialLock(at("puzzlef1"), {.states = 4,
                                  .target = {3, 1, 4, 2},
                                  .clue = ph6,
                                  .result = openwood,
                                  .clueItem = tally,
                                  .nextView = "s10"});
    };
    const auto birdBox = [this] {
        hotspotUntil(opentarget, "hita4", "s13");
        offerOn(at("birdpuzz"), 2, "object10");
    };
    const auto cupboard = [this] {
        hotspotUntil(openbird, "hita5", "s15");
        offerOn(at("cupboard2"), 2, "object11");
        offer(at("object6"));  // the scraper lies at this view's edge as well, and looks to be taken
    };
    const auto cupboardPicture = [this] {
        target(at("hitobj10"));
        restore("birds", {{use[10], 2}});
        armCupboardPicture();
    };
    // Using the key plays frames 2 to 4 in the close-up and then shows "s18", where
    // restoreAviary() puts the clip on frame 5. That frame is what starts the escape.
    const auto gate = [this] {
        hotspotUntil(use[9], "hita6", "s19");
        at("escapeway").onFrame(5, [this] { escape(); });
    };

    const std::vector<Views::View> aviary{
        {"s1", "bg1",
         [this] {
             hotspots("hitj", {"s43", "s7", "s8", "s9", "s10", "s12", "s14", "s18"});
         }},
        {"s43", "s1", [this] { target(at("hitobj5")); }},
        {"s7", "s1", [this] { offer(at("object6")); }},
        {"s8", "s1", [this] { armSticker(); }},
        {"s9", "s1", [this] { offer(at("object8")); }},
        {"s10", "s1", wallBoxes},
        {"s21", "s10", [this] { target(at("hitobj8")); }},
        {"s17", "s10", keySafeLock},
        {"s12", "s1", birdBox},
        {"s13", "s12", [this] { armBirdLock(); }},
        {"s14", "s1", cupboard},
        {"s15", "s14", cupboardPicture},
        {"s18", "s1", gate},
        {"s19", "s18", [this] { target(at("hitobj9")); }},
    };
    views.add([this] { restoreAviary(); }, aviary);
}

void level7::restoreAviary() {
    if (Clip* dark = scene.find("dark")) {  // only the two views that can be seen before the lamp is lit have it
        dark->setVisible(!use[5]);
    }
    restore("light", {{use[5], 2}});
    // The pairs follow the order in which armSticker() lets the flags be set.
    restore("sticker", {{use[6], 2}, {ph3, 3}, {use[7], 4}, {ph4, 9}});
    restore("cluecupboard", {{use[8], 5}});
    restore("keyscups", {{openwood, 2}});
    restore("birdpuzz", {{opentarget, 2}});
    if (Clip* birds = scene.find("cupboard2.birds")) {  // "s15" shows them from near, as a clip of its own
        showByFlags(*birds, {{use[10], 2}});
    }
    restore("cupboard2", {{openbird, 2}});
    restore("escapeway", {{use[9], 5}});
}

/// A poster hides loose boards, and they a patch of plaster with the small key walled up behind it.
void level7::armSticker() {
    Clip& sticker = at("sticker");
    target(at("hitobj6"));
    stepOn(sticker, 2, "woods", ph3);
    targetOn(sticker, 3, "hitobj7");
    sticker.onFrame(4, [this, &sticker] {
        views.showBackButton(false);
        // ph4 is set before the animation starts, so a later restore goes to frame 9, where the
        // key is offered, and the hammer need not be swung again.
        sticker["suthiyal"].onPress([this, &sticker] {
            ph4.set();
            play(sticker, 5, 9);
        });
    });
    sticker.onFrame(9, [this, &sticker] {
        offer(sticker["object7"]);
        views.showBackButton(true);
    });
}

void level7::armBirdLock() {
    Clip& puzzlebird = at("puzzlebird");
    // Runs at the match, ahead of the advert call in dialLock(). This lock waits 1000ms instead of
    // the usual beat before its reward.
    const auto birdsSing = [&puzzlebird] {
        puzzlebird["r1"].show(6);
        puzzlebird["r2"].show(2);
        puzzlebird["r3"].show(10);
    };
    dialLock(puzzlebird, {.states = 3,
                          .target = {2, 1, 3},
                          .clue = ph5,
                          .result = opentarget,
                          .delay = 1000ms,
                          .clueItem = scroll,
                          .nextView = "s12",
                          .onMatch = birdsSing});
}

/// The picture cannot be played while it lacks its tile.
void level7::armCupboardPicture() {
    // Called on entry and again by the tile's use, which finds use[10] already set and so starts
    // the puzzle without leaving the view.
    at("puzzlefswap").setVisible(use[10]);
    if (use[10]) {
        swapPuzzle(at("puzzlefswap"), 8, openbird, "s14");
    }
}

}  // namespace pellix
