/*
 * Lists the studio's views with the handlers that each one gets, and rebuilds the props from
 * flags. A solved step sets a flag; the restore methods turn flags back into frames, and locks
 * elsewhere take them as clues. For example, the burnt ash gives a hotspot to s4, entering s4 sets
 * ph4, ph4 is the clue of the lock in s5, and that lock's ph5 opens the drawer in s2. The views
 * form two groups, because some clip names stand for different props in different views.
 */
#include "levels/level5/level5.h"

namespace pellix {

level5::level5(Clip& levelClip, Shell& gameShell)
    : FifteenSlotLevel(levelClip, gameShell,
                       {.bg1array = {"s1", "s2", "s6", "s7", "s8", "s9", "s12", "s13", "s17", "s21"},
                        .zoomarray = {"s3", "s5", "s11", "s10", "s18", "s20", "s12", "s13", "s17", "s7"},
                        .banner = "levelCompleted5"}) {
    declareStudio();
    // Its lambdas keep references to elements of `colours_`, a const member that is complete
    // before this body runs and lives as long as the level.
    declareReceptacles();
    addPanel({.item = sketch, .number = 1});
}

void level5::declareStudio() {
    const auto hearthCorner = [this] {
        // The numbers are places in `zoomarray`, counted from 1: 1 is s3, and 2 is s5, whose lock
        // sets the same ph5 that ends the zoom. A change to the order of the array means
        // renumbering these calls.
        zoom({1});
        zoomUntil(ph5, 2);
        offerOn(at("cupboard_mc.drw1"), 2, "object6");
    };
    const auto cupboardLock = [this] {
        dialLock(at("lev4_puz1"), {.states = 3, .target = {2, 3, 1}, .clues = {ph4}, .result = ph5, .nextView = "s2"});
    };
    const auto stool = [this] {
        openOnPress("r_mc", ph2);
        offerOn(at("r_mc"), 2, "object1");
    };
    const auto chair = [this] {
        zoomUntil(ph18, 3);
        zoom({4});
        offerOn(at("chair_mc.stick_mc"), 2, "object7");
    };
    const auto looseStone = [this] {
        openOnPress("stone", ph7);
        offerOn(at("stone"), 2, "object5");
    };
    const auto chairLock = [this] {
        dialLock(at("lev4_puz3"), {.states = 3, .target = {3, 1, 2}, .clues = {ph1}, .result = ph18, .nextView = "s9"});
    };
    const auto cabinet = [this] {
        zoomUntil(ph17, 5);
        at("door_mc").onFrame(2, [this] { hotspot("door_mc.hitj", "s19"); });
    };
    const auto cabinetLock = [this] {
        dialLock(at("lev4_puz6"),
                 {.states = 3, .target = {1, 2, 3}, .clues = {ph14, ph15, ph16}, .result = ph17, .nextView = "s17"});
    };
    const auto door = [this] { target(at("door_mc.hit"), doorKey, [this] { playInto("end", at("door_mc"), 2, 3); }); };
    const auto doorCorner = [this] { zoom({6, 7, 8, 9, 10}); };

    const std::vector<Views::View> withCabinet{
        mainView(),
        {"s1", "pg1", [this] { openOnPress("photo_mc", ph1); }},
        {"s2", "pg1", hearthCorner},
        {"s3", "s2", [this] { armFireplace(); }},
        {"s4", "s2", [this] { ph4.set(); }},
        {"s5", "s2", cupboardLock},
        {"s6", "pg1", [this] { armEasel(); }},
        {"s7", "pg1", [this] { offer(at("object8")); }},
        {"s8", "pg1", stool},
        {"s9", "pg1", chair},
        {"s10", "s9", looseStone},
        {"s11", "s9", chairLock},
        {"s12", "pg1", [this] { armPaintBox(); }},
        {"s17", "pg1", cabinet},
        {"s18", "s17", cabinetLock},
        {"s19", "s17", [this] { offerOn(at("door_mc"), 2, "object4"); }},
        {"s21", "pg1", doorCorner},
        endView(),
    };
    views.add(
        [this] {
            restoreStudio();
            restoreCabinet();
        },
        withCabinet);
    // These two cannot see the cabinet, and give the names of its clips to the board's blockers and to the exit.
    views.add([this] { restoreStudio(); }, {{"s13", "pg1", [this] { armBoard(); }}, {"s20", "s21", door}});
}

void level5::restoreStudio() {
    restore("photo_mc", {{ph1, 2}});
    restore("ash_mc", {{ph3, 9}});
    restore("cupboard_mc.drw1", {{ph5, 2}});
    restore("chair_mc.stick_mc", {{ph18, 2}});
    restore("stone", {{ph7, 2}});
    restore("r_mc", {{ph2, 2}});
    restore("holder", {{ph6, 2}});
    // The pairs follow the order in which the flags get set. With ph8 and ph9 set but not ph10,
    // the box belongs on frame 3.
    restore("box", {{ph8, 2}, {ph9, 3}, {ph10, 4}});
    restoreBoard();

    if (ph9 && !ph10) {  // the unlatched lid springs open, wherever the player has gone meanwhile
        after(beat, reward(ph10));
    }
}

void level5::restoreCabinet() {
    restore("b2", {{ph17, 2}});
    restore("b3", {{ph17, 3}});
    // The exit in s20 is also called door_mc. Run there after ph17, this would put the exit on
    // frame 2 before its key had been used.
    restore("door_mc", {{ph17, 2}});
}

// Only the clip itself is changed here, so each prop passed in needs a line in restoreStudio that
// shows frame 2 for the same flag.
void level5::openOnPress(std::string_view prop, const Flag& opened) {
    Clip& clip = at(prop);
    clip.onPress([&clip, opened] {
        opened.set();
        clip.show(2);
    });
}

void level5::armFireplace() {
    Clip& ash = at("ash_mc");
    offer(at("object9"));
    ash.onFrame(9, [this] { hotspot("ash_mc.hitma", "s4"); });
    target(ash, matches, [this, &ash] { play(ash, 2, 9, reward(ph3)); });
}

void level5::armEasel() {
    offerOn(at("holder"), 2, "object2");
    dialLock(at("holder.lev4_puz2"), {.states = 5,
                                      .target = {5, 3, 2, 2, 5, 2, 4, 2, 3, 2, 5, 4, 2, 5, 2, 5},
                                      .clues = {h[sketch]},
                                      .result = ph6,
                                      .clueItem = sketch});
}

void level5::armPaintBox() {
    Clip& box = at("box");
    dialLock(box["lev4_puz4"], {.states = 6, .target = {6}, .result = ph8});
    // The second dial is armed once ph8 has brought the box to frame 2. Its ph9 leads to frame 3,
    // restoreStudio then sets ph10 after a beat, and on frame 4 object3 can be taken.
    box.onFrame(2, [this, &box] { dialLock(box["lev4_puz5"], {.states = 6, .target = {6}, .result = ph9}); });
    offerOn(box, 4, "object3");
}

}  // namespace pellix
