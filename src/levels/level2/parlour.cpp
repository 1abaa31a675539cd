/*
 * Sets up the parlour and its close-up views, from the furniture and its locks to the way out.
 * Entry actions arm what can be clicked, and restoreParlour() puts the props on the frames that
 * match the flags. Used items arrive through the targets armed here: hitobject() moves a prop, and
 * a frame script then continues, offers an item or changes the view. Timed steps may be cut short
 * by leaving, so the restored frame is the one at which they would have ended.
 */
#include "levels/level2/level2.h"

namespace pellix {

void level2::declareParlour() {
    // Shared by the room and `zoom30`, so the drawer can be opened from either.
    const auto armLowDrawer = [this] { stepOn(at("tab3.tab5"), 1, "j3", open7, Touch::click); };
    const auto mainView = [this, armLowDrawer] {
        prevbg.emplace_back("bg1");
        clickTo("nexthit", "zoom1");
        hotspots("hit",
                 {"zoom28", "zoom29", "zoom30", "zoom32", "zoom33", "zoom35", "zoom36", "zoom37", "zoom39", "zoom40"});
        armLowDrawer();
        offerOn(at("book"), 3, "thing7");
    };
    const auto appleBox = [this] {
        offer(at("applebox.thing16"));
        target("applebox.hitstobj12");
        steps(at("applebox"), {{2, 300ms, 3}});
        offerOn(at("applebox"), 3, "thing12");
    };
    const auto sewingTable = [this] {
        stepOn(at("tab3.t4"), 1, "j1", open6, Touch::click);
        at("tab3.t4").onFrame(2, [this] { clickTo("tab3.t4.j5", "zoom31"); });
    };
    const auto reel = [this] {
        // The reel belongs to the opened table, so its target is armed on frame 2 of `tab3.t4`.
        at("tab3.t4").onFrame(2, [this] {
            target("tab3.t4.thea.thr.hitstobj8");
            steps(at("tab3.t4.thea.thr"), {{2, 200ms, 3}});
            offerOn(at("tab3.t4.thea.thr"), 3, "thing20");
        });
    };
    const auto lowTable = [this, armLowDrawer] {
        armLowDrawer();
        offerOn(at("tab3.tab5"), 2, "thing9");
    };
    const auto commode = [this] {
        // Once `open5` is set, the hotspot no longer leads to the lock.
        clickTo("zs5", "zoom34", open5);
        offerOn(at("tab3.t3"), 2, "thing8");
    };
    // The book that fills the gap opens a hatch high up on the bookcase, which only the whole room shows.
    const auto bookshelf = [this] {
        target("hitstobj9");
        Clip& book = at("book");
        // The missing book brings the shelf to frame 2, and 200 ms later the room is shown. There
        // `use[15]` restores frame 3, on which the card case is offered.
        book.onFrame(2, [this, &book] { book.after(200ms, [this] { views.show("bg2"); }); });
    };
    const auto cabinet = [this] {
        clickTo("zs6", "zoom38", open12);
        offerOn(at("book.beerow"), 2, "thing3");
    };

    // The pieces `h` have 3 states and must stand at 2, 1, 3. The flag `cl4` comes from a visit to
    // `zoom35`, and solving sets `open5` and returns to `zoom33`. The cabinet's lock also spends
    // the card case that held its clue.
    const Lock commodeLock{"h", 3, {2, 1, 3}, cl4, open5, "zoom33"};
    const Lock cabinetLock{"d", 10, {10, 3, 6, 5}, open9, open12, "zoom39", cardCase};

    // The entries run after this function has returned, so they hold the locks and local actions
    // by value.
    const std::vector<Views::View> parlour{
        {"bg2", "", mainView},
        {"zoom28", "bg2", appleBox},
        {"zoom29", "bg2", sewingTable},
        {"zoom31", "zoom29", reel},
        {"zoom30", "bg2", lowTable},
        {"zoom32", "bg2", [this] { offer(at("thing17")); }},
        {"zoom33", "bg2", commode},
        {"zoom34", "zoom33", [this, commodeLock] { dialLock(scene, commodeLock); }},
        {"zoom35", "bg2", [this] { cl4.set(); }},
        {"zoom36", "bg2", [this] { offer(at("thing22")); }},
        {"zoom37", "bg2", bookshelf},
        {"zoom39", "bg2", cabinet},
        {"zoom38", "zoom39", [this, cabinetLock] { dialLock(scene, cabinetLock); }},
        {"zoom40", "bg2", [this] { armWayOut(); }},
    };
    views.add([this] { restoreParlour(); }, parlour);
}

void level2::restoreParlour() {
    currentbg();
    restore("tab3.t3", {{open5, 2}});
    restore("tab3.t4", {{open6, 2}});
    // `thr` lies inside the table, so it is restored after the table has been put on its open
    // frame.
    if (open6) {
        restore("tab3.t4.thea.thr", {{use[14], 3}});
    }
    restore("tab3.tab5", {{open7, 2}});
    restore("book", {{use[15], 3}});
    restore("book.beerow", {{open12, 2}});
    restore("applebox", {{use[18], 3}});
    // The axe leaves the door on frame 4, and two timed steps take it to 6. Restoring goes
    // straight to 6, so leaving halfway does not strand it. Frame 7 is absent because it ends the
    // level.
    restore("fdoor", {{use[21], 2}, {use[23], 3}, {use[24], 6}});
    restore("do2", {{use[22], 2}});
}

/// The door wants its key, the fallen trunk behind it the wedge and the axe, and the ropeway beyond that the pulley.
void level2::armWayOut() {
    Clip& fdoor = at("fdoor");
    target("hitstobj14");
    target("hitstobj16");
    // A key that is already in the lock needs no target on a later visit.
    at("hitstobj14").setVisible(!use[21]);
    fdoor["kt"].onFrame(2, [this, &fdoor] {
        at("hitstobj14").hide();
        fdoor["kt"].after(300ms, [&fdoor] { fdoor.show(2); });  // ends with `kt`, which is on frame 1 alone
    });
    // The pause on 4 and 5 is 300 ms each, so the trunk is cleared 600 ms after the axe is used.
    steps(fdoor, {{4, 300ms, 5}, {5, 300ms, 6}});
    fdoor.onFrame(7, [this] {
        views.showBackButton(false);
        inventory.hide();
        levelEnd.run();
    });
}

}  // namespace pellix
