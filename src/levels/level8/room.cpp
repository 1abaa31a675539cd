/*
 * Declares the main room with its close-ups and holds the restore function that the cupboard views
 * use as well. Progress passes through the flags: a use or a lock sets one, and
 * restoreLaboratory() translates it into frames whenever a view is restored. The smoke is the
 * exception, since it moves on by timers started in the main view. The level ends through the
 * door, once the weight is on it and it has been raised.
 */
#include "levels/level8/level8.h"

namespace pellix {

void level8::declareRoom() {
    const auto mainView = [this] {
        enterMainView({"s1", "s3", "s4", "s4", "s25", "s10", "s16", "s23"});
        armSmoke();
    };
    const auto photo = [this] {
        // The condition is a plain bool worked out on entry, so unscrew() has to show "s3" again
        // after the last screw for it to take effect.
        hotspotUntil(allScrewsOut(), "hita1", "s2");
        stepOn(at("photoframe"), 2, "backk", ph1);
        offerOn(at("photoframe"), 3, "object3");
    };
    const auto photoScrews = [this] {
        for (int number = 1; number <= screws; ++number) {
            target(at(numbered("hitobj", number)));
        }
    };
    const auto powerBoard = [this] {
        hotspotUntil(use[13], "hitb1", "s43");
        at("powers").onFrame(2, [this] { hotspot("powers.chicken", "s7"); });
    };
    const auto bench = [this] {
        hotspotUntil(use[6], "hita4", "s11");
        targetOn(at("smokeglass"), 5, "hitobj7");
    };
    const auto keyBox = [this] {
        hotspotUntil(opencolors, "hita6", "s17");
        targetOn(at("keybox"), 2, "hitobj9");
        offerOn(at("keybox"), 3, "object11");
    };
    const auto colourLock = [this] {
        dialLock(at("puzzleg3"), {.states = 9,
                                  .target = {2, 8, 5, 3, 6, 7, 1, 9},
                                  .clue = ph6,
                                  .result = opencolors,
                                  .clueItem = tubeCase,
                                  .nextView = "s16"});
    };

    const std::vector<Views::View> room{
        {"bg1", "", mainView},
        {"s1", "bg1", [this] { offer(at("object1")); }},
        {"s23", "bg1", [this] { offer(at("object2")); }},
        {"s3", "bg1", photo},
        {"s2", "s3", photoScrews},
        {"s25", "bg1", [this] { armDoor(); }},
        {"s6", "s25", powerBoard},
        {"s43", "s6", [this] { target(at("hitobj13")); }},
        {"s7", "s6", {}},
        {"s10", "bg1", bench},
        {"s11", "s10", [this] { target(at("hitobj6")); }},
        {"s12", "bg1", {}},
        {"s16", "bg1", keyBox},
        {"s17", "s16", colourLock},
    };
    views.add([this] { restoreLaboratory(); }, room);
}

void level8::restoreLaboratory() {
    for (int number = 1; number <= screws; ++number) {
        showByFlags(screw(number), {{use[number], 5}});
    }
    if (allScrewsOut()) {
        // The frame stays empty of choices until all four screws are out; then 2 is the closed
        // back and 3 the open one.
        at("photoframe").show(ph1 ? 3 : 2);
    }
    restore("powers", {{use[13], 2}});
    restore("keybox", {{opencolors, 2}, {use[9], 3}});
    restore("escapeway.door", {{use[12], 2}, {ph9, 5}});
    restoreSmokeglass();
    restoreCupboards();
}

// With use[7] set, "s10" stays on frame 9, while other views show 8 and, once ph5 is set, 10.
void level8::restoreSmokeglass() {
    if (views.shown() == "s10") {  // the signs form above the edge of this view
        restore("smokeglass", {{use[6], 5}, {use[7], 9}});
    } else {
        restore("smokeglass", {{use[6], 5}, {use[7], 8}, {ph5, 10}});
    }
}

void level8::unscrew(int number) {
    block(true);
    inventory.conceal(screwdriver);
    animate(screw(number), 2, 4, 100ms, [this] {
        block(false);
        inventory.reveal(screwdriver);
        // The flag for this screw was set before the animation began, so the fourth screw to come
        // out finds all four set, whatever the order.
        if (allScrewsOut()) {
            after(beat, [this] { views.show("s3"); });
        }
    });
}

/// The smoke rises in the main view and forms its signs, whether or not the player stays to watch.
void level8::armSmoke() {
    Clip& smokeglass = at("smokeglass");
    // Bound before the early return, because the finished smoke must still lead to "s12" on later
    // visits.
    smokeglass.onFrame(10, [this] { hotspot("smokeglass.zoomsmoke", "s12"); });
    if (!use[7] || ph5) {
        return;
    }
    smokeglass.after(beat, [this, &smokeglass] {
        // Entering the main view again before ph5 is set starts a second pair of timers. With
        // entries at 0 and 600ms, ph5 is set at 800ms and the second timer fires at 900ms; the
        // check keeps it from putting the smoke back from 10 to 9.
        if (!ph5) {
            smokeglass.show(9);
        }
    });
    after(beat + 500ms, [this] {
        ph5.set();
        restoreSmokeglass();
    });
}

void level8::armDoor() {
    hotspot("hitb", "s6");
    target(at("hitobj12"));
    Clip& door = at("escapeway.door");
    stepOn(door, 2, "exitt", ph9);
    door.onFrame(3, [this, &door] { play(door, 3, 5, [this] { escape(); }); });
}

}  // namespace pellix
