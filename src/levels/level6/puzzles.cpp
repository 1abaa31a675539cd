/*
 * Arms the level's four puzzles. The gallery and the clock first need their missing parts, and
 * reach the frame with the puzzle a beat after the last one is in; the wheel lock and the mat lock
 * are ready when their views open. Each solution sets a flag that restoreRoom and other views
 * read.
 */
#include "levels/fifteen_slot/pointer_puzzle.h"
#include "levels/fifteen_slot/wheel_lock.h"
#include "levels/level6/level6.h"

namespace pellix {

/// Five sockets for the tin animals, and then a lock of five playing cards.
void level6::armGallery() {
    const auto outfu = [this] {
        if (std::all_of(socketsFilled.begin(), socketsFilled.end(),
                        [](const Flag& filled) -> bool { return filled; })) {
            ph7.set();
            views.restore();
        }
    };
    Clip& gallery = at("gallery");
    int animal = 0;
    for (const Flag& filled : socketsFilled) {
        ++animal;
        const auto heartfun = [this, animal, filled, outfu] {
            // Socket numbers double as item numbers: socket 3 uses up `rabbit`, which is 3, and
            // sets ph4, the third entry of `socketsFilled`. The enum, the clips and that vector
            // must keep the same order.
            if (useUp(animal)) {
                // This sets a copy of the flag, yet outfu sees it through `socketsFilled`, because
                // copies of a Flag share their state.
                filled.set();
                views.restore();
            }
            after(beat, outfu);
        };
        gallery[numbered("s", animal)].onPress(heartfun);
    }
    gallery.onFrame(2, [this, &gallery] {
        dialLock(gallery["lev5_puz1"],
                 {.states = 5, .target = {5, 3, 2, 5, 4}, .clues = {ph35}, .result = ph8, .clueItem = cards});
    });
}

/// The clock lacks both hands. Once it has them, they are dragged to the time of the show.
void level6::armClock() {
    const auto clockfunc = [this] {
        if (ph21 && ph22) {
            ph23.set();
            views.restore();
        }
    };
    Clip& clock = at("clock");
    const auto clockfunc1 = [this, clockfunc] {
        // One hit area serves both hands, and a press fits at most one of them.
        if (useUp(bigHand)) {
            ph21.set();
        } else if (useUp(smallHand)) {
            ph22.set();
        }
        views.restore();
        after(beat, clockfunc);
    };
    clock["clock_hit"].onPress(clockfunc1);

    const auto watchFunc = [this] {
        // Set before s19 is shown, because that view ends its zoom to the clock by ph25.
        ph25.set();
        views.show("s19");
    };
    clock.onFrame(2, [this, &clock, watchFunc] {
        PointerPuzzle{.pointers = {{"bigStroke", 35, "hit1"}, {"smallStroke", -210, "hit2"}},
                      .releaseNeedsMove = true,
                      .clue = [this]() -> bool { return ph24; },
                      .watchFunc = watchFunc}
            .arm(clock["lev5_puz3"], scene);
    });
}

/// A wheel shows a blank and then A to Z, so the targets spell SUPER.
void level6::armWheelLock() {
    const auto outfun = [this] {
        // Set first, as armTable reads it when s12 opens.
        ph16.set();
        inventory.remove(playbill);
        views.show("s12");
    };
    WheelLock{.states = 27,
              .target = {20, 22, 17, 6, 19},
              .armDelay = 300ms,
              .clue = [this]() -> bool { return ph37; },
              .outfun = outfun}
        .arm(at("lev5_puz2"), scene);
}

void level6::armMatLock() {
    dialLock(at("lev5_puz4"), {.states = 4,
                               .target = {4, 2, 3, 1},
                               .clues = {ph19},
                               .result = ph26,
                               .advert = Advert::yes,
                               .nextView = "s21"});
}

}  // namespace pellix
