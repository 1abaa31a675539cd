/*
 * Defines the fourth level's design, its views and the way they are armed and restored. A view's
 * handler binds hotspots, targets and offers, while restoreCabin derives frames and visibility
 * from the flags. Many clips change in two stages: a press or a used item shows a frame, and the
 * handler of that frame arms what has come into sight. The range is shared by two views, and the
 * door passes through several as the fish, the discs and the key are dealt with. The main view
 * starts the game and, once the door is unlocked, ends the level.
 */
#include "levels/level4/level4.h"

namespace pellix {

// design is static because it is called before the Level base exists, so it may use only the clip
// it is given.
level4::level4(Clip& levelClip, Shell& gameShell) : Level(levelClip, gameShell, design(levelClip)) {
    declareViews();
    declarePanels();
    declareUses();
    at("stop_panel").reveal();  // until the start routine has run
}

Level::Design level4::design(Clip& levelClip) {
    return {.views = {.backOn = Touch::click},
            .pickUps = {.prefix = "stobj", .pickedFlags = "temp"},
            .strip = {.strip = "inventorybox1", .nextCover = "nhit", .prevCover = "phit", .paged = false},
            .panels = {.blocker = "stop_panel",
                       .slideIn = 500ms,
                       .slideOut = 500ms,
                       .onChange = [&levelClip](bool open) { levelClip["shade"].setVisible(open); }},
            .end = {.banner = "levelCompleted4"}};
}

void level4::declareViews() {
    const auto bothEyes = [this] {
        hotspot("e1hit", "z9");
        hotspot("e2hit", "z10");
    };
    const auto firebox = [this] {
        target(at("stovehit"));
        // The target for the wood is needed only until a6 is set; layFire hides it at once, and
        // this line keeps it hidden on later visits.
        at("stovehit").setVisible(!a6);
        armStove();
    };
    const auto door = [this] {
        // The hotspot is live only while the shutter is open and the niche still shut. With t6
        // unset the condition already holds, so zhit leads nowhere; with t6 set and t7 unset it
        // leads to the discs.
        hotspotUntil(!t6 || t7, "zhit", "z22");
        offerOn(at("finaldoor"), 3, "stobj6");
    };
    const auto shutterOpens = [this] {
        t6.set();
        hotspotUntil(t5, "doorpzhit1", "z22");
        offerOn(at("finaldoor"), 3, "stobj6");
    };
    const auto nicheOpens = [this] {
        t7.set();
        offerOn(at("finaldoor"), 3, "stobj6");
        hotspot("keyhit", "z24");
    };

    const std::vector<Views::View> cabin{
        {"bg1", "", [this] { enterMainView(); }},
        {"z1", "bg1", [this] { armAxes(); }},
        {"z2", "bg1", [this] { a2.set(); }},
        {"z3", "bg1", [this] { armKitchen(); }},
        {"z4", "bg1", [this] { puz1(); }},
        {"z5", "bg1", firebox},
        {"z6", "bg1"},
        {"z7", "bg1", [this] { hotspot("deyehit", "z8"); }},
        {"z8", "z7", bothEyes},
        {"z9", "z8", [this] { armFirstEye(); }},
        {"z10", "z8", [this] { offerOn(at("deer.eye2"), 2, "stobj5"); }},
        {"z11", "bg1", [this] { armChest(); }},
        {"z12", "bg1", [this] { puzzle3(); }},
        {"z13", "bg1", [this] { puzzle2(); }},
        {"z14", "bg1", [this] { a4.set(); }},
        {"z15", "bg1", [this] { armFishRow(); }},
        {"z16", "z15"},
        {"z17", "z15", [this] { armFishDial(2); }},
        {"z18", "z15", [this] { armFishDial(3); }},
        {"z19", "z15", [this] { armFishDial(4); }},
        {"z20", "bg1", door},
        {"z21", "bg1", shutterOpens},
        {"z22", "bg1", [this] { puzzle5(); }},
        {"z23", "bg1", nicheOpens},
        {"z24", "bg1", [this] { target(at("doorhit")); }},
    };
    views.add([this] { restoreCabin(); }, cabin);
}

void level4::restoreCabin() {
    if (a18) {
        a10.set();  // the second eye opens as soon as the view leaves the first
    }
    restore("Axes", {{a1, 2}});
    restore("ktchn.matchdraw1", {{a3, 2}});
    restore("ktchn.matchdraw2", {{a19, 2}});
    restore("draw_mc.draw1", {{a5, 2}});
    restore("draw_mc.draw2", {{a12, 2}});
    // The flags come in this order, and the last one set has to win: with a6 and a15 the range
    // stands on frame 4, where it takes the water. The first eye follows the same rule and returns
    // to frame 1 once a18 is set.
    restore("stove", {{a6, 2}, {a15, 4}, {a16, 6}});
    restore("deer.eye1", {{a7, 6}, {a18, 1}});
    restore("deer.eye2", {{a10, 2}});
    at("deer.glassEye").setVisible(a18);
    at("clamp1").setVisible(a16);  // the first fish never turns: it is marked right once the steam shows how all lie
    for (int fish = 2; fish <= 4; ++fish) {
        if (Clip* copy = scene.find(numbered("fish", fish))) {  // in its own view a fish is a dial instead
            showByFlags(*copy, {{t[fish], fish}});
        }
        at(numbered("clamp", fish)).setVisible(t[fish]);
    }
    restore("finaldoor", {{t6, 2}, {t7, 3}, {a20, 6}});
}

void level4::enterMainView() {
    after(200ms, [this] { startfun(); });
    hotspots("hit", {"z1", "z3", "z5", "z7", "z11", "z14", "z15", "z20", "z24"});
    offerOn(at("ktchn.matchdraw2"), 2, "stobj7");
    offerOn(at("draw_mc.draw2"), 2, "stobj4");
    // unlockDoor sets a20 and then shows bg1, so the end of the level runs from here.
    if (a20) {
        inventory.hide();
        levelEnd.run();
    }
}

void level4::startfun() {
    // std::exchange returns the old value, so the panel is hidden on the first run only. It is
    // also the blocker of the item panels, and later visits to the main view leave it alone.
    if (!std::exchange(ini_, true)) {
        at("stop_panel").hide();
    }
    startGame();
}

void level4::armAxes() {
    at("axe").onPress([this] { at("Axes").show(2); });
    // The press only changes the frame; the rest hangs on frame 2, so a visit on which
    // restoreCabin shows that frame for a1 needs no arming of its own.
    at("Axes").onFrame(2, [this] {
        a1.set();
        at("axe").hide();
        hotspot("Axes.pzhit1", "z2");
    });
}

void level4::armKitchen() {
    hotspotUntil(a3, "pzhit2", "z4");
    offerOn(at("ktchn.matchdraw1"), 2, "stobj1");

    Clip& cupboard = at("ktchn.matchdraw2");
    at("dwhit1").onPress([this] { at("ktchn.matchdraw2").show(2); });
    // Frame 2 is shared by the press and the restore for a19. The hit area goes away there, since
    // the cupboard stays open.
    cupboard.onFrame(2, [this, &cupboard] {
        a19.set();
        at("dwhit1").hide();
        offer(cupboard["stobj7"]);
    });
    armStove();
}

void level4::armStove() {
    // Both z3 and z5 call this. useOn compares the clip's name with uses_, where the rows say
    // onhit and waterhit without the stove in front, so renaming either clip means changing its
    // row.
    at("stove").onFrame(2, [this] { target(at("stove.onhit")); });
    at("stove").onFrame(4, [this] { target(at("stove.waterhit")); });
}

void level4::armChest() {
    // The numbers run crosswise: z13 holds puzzle2, which sets a5 for the first drawer, and z12
    // holds puzzle3, which sets a12 for the second.
    hotspotUntil(a5, "pzhit3", "z13");
    hotspotUntil(a12, "pzhit2", "z12");
    offerOn(at("draw_mc.draw1"), 2, "stobj2");
    offerOn(at("draw_mc.draw2"), 2, "stobj4");
}

void level4::armFirstEye() {
    target(at("eyehit1"));
    Clip& eye1 = at("deer.eye1");
    // Until frame 6 the hit area takes the screwdriver. From then on it is hidden until both the
    // glass eye and the card have been taken, and it returns as the target for the glass eye on
    // the next visit, after addfun has drawn the view back to z8.
    eye1.onFrame(6, [this, &eye1] {
        offer(eye1["stobj8"]);
        offer(eye1["stobj3"]);
        at("eyehit1").setVisible(temp[glassEye] && temp[card]);
    });
}

}  // namespace pellix
