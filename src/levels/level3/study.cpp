/*
 * Declares the views of the study and arms what can be done in them. Entering a clue view sets a
 * ph flag, and the locks and dials ask for those flags before they give way. Solving one sets a
 * further flag, which restoreStudy translates into the frame of a drawer, the tree or the piggy
 * bank. The offers are bound to just those frames, so the frame numbers here and in restoreStudy
 * have to change together. Three dials share armDial, and the last of them to be set brings the
 * tree into bloom.
 */
#include "levels/fifteen_slot/pointer_puzzle.h"
#include "levels/level3/level3.h"

namespace pellix {

void level3::declareStudy() {
    // The returned handler keeps its own copy of the flag, so this relies on copies of a Flag
    // sharing one state: armDial later reads ph2 through the member.
    const auto clue = [](const Flag& seen) { return [seen] { seen.set(); }; };
    const auto pickUp = [this](int item) { return [this, item] { offer(at(numbered("object", item))); }; };
    const auto topDial = [this] {
        armDial("holder.lev2_puz3", ph8);
        offerOn(at("holder"), 3, "round_mc.object13");
    };
    const auto tableDrawer = [this] {
        // The numbers given to zoom and zoomUntil count from 1 in the constructor's zoomarray: 9
        // is s15, the table's lock, and 10 is s18, the cupboard's. Inserting an entry there shifts
        // every number after it.
        zoomUntil(ph11, 9);
        offerOn(at("table_mc.drw1_mc"), 2, "object4");
    };
    const auto tableLock = [this] {
        // The four clues are set by entering s6 to s9. Solving the lock sets ph11, for which
        // restoreStudy puts the drawer on frame 2, and s14 then offers object4.
        dialLock(at("lev2_puz1"), {.states = 4,
                                   .target = {2, 2, 4, 1},
                                   .clues = {ph3, ph4, ph5, ph6},
                                   .result = ph11,
                                   .advert = Advert::yes,
                                   .nextView = "s14"});
    };
    const auto cupboard = [this] {
        zoomUntil(ph25, 10);
        offerOn(at("cupboard_mc.drw1"), 4, "object3");
    };
    const auto cupboardLock = [this] {
        Clip& lock = at("cupboard_mc.self_mc");
        target(lock, leafKey, [this, &lock] { playInto("s17", lock, 2, 3, [this] { ph25.set(); }); });
    };
    const auto door = [this] {
        target(at("door_mc.lock_hit"), doorKey, [this] { playInto("end", at("door_mc"), 2, 4); });
    };

    const std::vector<Views::View> study{
        mainView([this] { armMainView(); }),
        {"s1", "pg1", clue(ph2)},
        {"s2", "pg1",
         [this] {
             zoom({1, 2, 3, 4});
         }},
        {"s3", "s2", [this] { armDial("lev2_puz2", ph7); }},
        {"s4", "s2", topDial},
        {"s5", "s2", [this] { armDial("lev2_puz4", ph9); }},
        {"s6", "pg1", clue(ph3)},
        {"s7", "pg1", clue(ph4)},
        {"s8", "pg1", clue(ph5)},
        {"s9", "pg1", clue(ph6)},
        {"s10", "pg1", [this] { armTable(); }},
        {"s11", "s10", pickUp(musicalBox)},
        {"s12", "s10", pickUp(scissors)},
        {"s13", "s10", pickUp(hammer)},
        {"s14", "pg1", tableDrawer},
        {"s15", "s14", tableLock},
        {"s16", "pg1", [this] { armPiggyBank(); }},
        {"s17", "pg1", cupboard},
        {"s18", "s17", cupboardLock},
        {"s19", "pg1", pickUp(cogwheel)},
        {"s20", "s21", door},
        {"s21", "pg1", [this] { armDoorCorner(); }},
        endView(),
    };
    views.add([this] { restoreStudy(); }, study);
}

void level3::restoreStudy() {
    restore("screen_mc", {{ph1, 2}});
    restore("tree_mc", {{ph10, 2}});
    restore("lev2_puz2", {{ph7, 2}});
    // ph10 is set only when ph8 is, so in bloom both pairs apply and the later one has to win:
    // frame 3 is where topDial offers object13.
    restore("holder", {{ph8, 2}, {ph10, 3}});
    restore("lev2_puz4", {{ph9, 2}});
    restore("table_mc.drw1_mc", {{ph11, 2}});
    restore("_mc", {{ph24, 4}});
    restore("cupboard_mc.drw1", {{ph25, 4}});
}

void level3::armMainView() {
    Clip& screen = at("screen_mc");
    screen.onPress([this, &screen] {
        ph1.set();
        screen.show(2);
    });
    // The way to s1 hangs on frame 2, reached by the press above or, on a later visit, through ph1
    // in restoreStudy.
    screen.onFrame(2, [this] { hotspot("screen_mc.hit_mc", "s1"); });
    offerOn(at("table_mc.drw1_mc"), 2, "object4");
    offerOn(at("cupboard_mc.drw1"), 4, "object3");
    offerOn(at("_mc"), 4, "object5");
}

void level3::armTable() {
    zoom({5, 6, 7, 8});
    // The same three items also have close views of their own, s11 to s13, so they can be taken
    // from either distance.
    for (const int item : {musicalBox, scissors, hammer}) {
        offer(at(numbered("object", item)));
    }
    offerOn(at("table_mc.drw1_mc"), 2, "object4");
}

void level3::armDoorCorner() {
    zoom({11, 12, 13, 14});
    offerOn(at("cupboard_mc.drw1"), 4, "object3");
    offerOn(at("_mc"), 4, "object5");
}

void level3::armPiggyBank() {
    Clip& bank = at("_mc");
    offer(at("object6"));
    offerOn(bank, 4, "object5");
    // Frames 2 to 4 show the blow. Frame 4 is also the one restored for ph24, so object5 remains
    // on offer if the player leaves without it.
    target(bank, hammer, [this, &bank] { play(bank, 2, 4, reward(ph24)); });
}

/// A dial that is set before the screen has been seen stands still, to no effect, until it is looked at anew.
void level3::armDial(std::string_view face, const Flag& result) {
    if (result) {
        return;
    }
    const auto watchFunc = [this, result] {
        if (!ph2) {
            return;
        }
        // The dial's own flag must be set before the test, as it is one of the three: with ph7 and
        // ph9 already set, solving the top dial adds ph8, then ph10, and moves on to s2. Otherwise
        // the view is only restored, which shows the dial on its solved frame.
        result.set();
        if (ph7 && ph8 && ph9) {
            ph10.set();
            views.show("s2");
        } else {
            views.restore();
        }
    };
    PointerPuzzle{.pointers = {{"s1_mc", 95, "hit1"}, {"s2_mc", 95, "hit1"}, {"s3_mc", 95, "hit1"}},
                  .delay = beat,
                  .watchFunc = watchFunc}
        .arm(at(face), scene);
}

}  // namespace pellix
