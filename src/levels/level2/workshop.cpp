/*
 * Builds the workshop's view table, in which an entry gives a view's name, the view above it
 * (empty for bg1) and a handler that arms its clicks, targets and offers. Progress lives in flags
 * such as use, open and cl, and restoreWorkshop turns them back into clip frames. The dial locks
 * tie a clue flag to an open flag, and the open flag decides how the matching container is shown.
 * The box of firs goes its own way: it shows either its solved frame or the tile states held in
 * objArray, and firBox picks the clip that stands for it in the current view.
 */
#include "levels/common/dial_lock.h"
#include "levels/level2/level2.h"

namespace pellix {

void level2::declareWorkshop() {
    // The main view and zoom25 share this. The way to zoom1 is armed on frame 3 of firstdoor,
    // which is also the frame restoreWorkshop shows once use[13] is set.
    const auto armDoor = [this] { at("firstdoor").onFrame(3, [this] { clickTo("firstdoor.gohit", "zoom1"); }); };
    const auto mainView = [this, armDoor] {
        nextbg.emplace_back("bg2");
        startGame();
        hotspots("hit", {"zoom5", "zoom6", "zoom7", "zoom9", "zoom10", "zoom11", "zoom12", "zoom14", "zoom15", "zoom16",
                         "zoom17", "zoom18", "zoom19", "zoom20", "zoom21", "zoom22", "zoom25", "zoom26"});
        armDoor();
        offerOn(at("puzx"), 2, "thing11");
    };
    const auto toolbox = [this] {
        stepOn(at("box1"), 1, "zss1", open1, Touch::click);
        offerOn(at("box1"), 2, "thing1");
    };
    const auto workbench = [this] {
        clickTo("zs4", "zoom8", open2);
        offerOn(at("table.ta"), 2, "thing2");
    };
    const auto axeRack = [this] {
        target("keytable.ket.hitstobj2");
        steps(at("keytable.ket"), {{2, 300ms, 3}});
        offerOn(at("keytable.ket"), 3, "thing18");
    };
    const auto crate = [this] {
        target("woodopen.hitstobj3");
        // A step reads as frame, wait, next frame: the crate goes from 2 to 3 after 300 ms and on
        // to 5 after another 200 ms. The final frame has to agree with the offer below and with
        // the frame restoreWorkshop shows for use[9].
        steps(at("woodopen"), {{2, 300ms, 3}, {3, 200ms, 5}});
        offerOn(at("woodopen"), 5, "thing15");
    };
    const auto desk = [this] {
        clickTo("zss2", "zoom13", open3);
        offerOn(at("table2.ta2"), 2, "thing5");
        target("table2.hitstobj13");
        steps(at("table2"), {{2, 300ms, 3}, {3, 300ms, 4}});
        offerOn(at("table2"), 4, "thing24");
    };
    const auto cuckooClock = [this] {
        target("puzp.hitstobj4");
        steps(at("puzp"), {{2, 400ms, 3}});
        offerOn(at("puzp"), 3, "thing14");
    };
    const auto stove = [this] {
        target("hitstobj6");
        steps(at("place1"), {{2, 300ms, 3}, {3, 200ms, 4}});
    };
    const auto strongbox = [this] {
        clickTo("zs2", "zoom23", open4);
        offerOn(at("box2"), 2, "thing13");
    };
    const auto door = [this, armDoor] {
        clickTo("zs9", "zoom24", use[13]);
        armDoor();
    };
    const auto doorLock = [this] {
        target("hitstobj7");
        leadsOn(at("firstdoor"), "zoom25");
    };

    // A lock names its clue flag just before its open flag: cl2 is set on entering zoom11, cl3
    // when place1 reaches frame 4, cl8 on entering zoom5. Target values count from 1 and must not
    // exceed the number of states, as 13 stays within the 14 of cupboardLock.
    const Lock benchLock{"c", 10, {3, 8, 7, 4}, cl1, open2, "zoom7", timberTag};
    const Lock deskLock{"n", 3, {3, 1, 2}, cl2, open3, "zoom12"};
    const Lock strongboxLock{"cc", 4, {2, 3, 4, 1}, cl3, open4, "zoom22"};
    const Lock cupboardLock{"e", 14, {6, 2, 8, 13, 6}, cl6, open13, "zoom20", rubbing};
    const Lock casketLock{"ee", 10, {8, 7, 9}, cl8, open14, "zoom20"};

    const std::vector<Views::View> workshop{
        {"bg1", "", mainView},
        {"zoom5", "bg1", [this] { cl8.set(); }},
        {"zoom6", "bg1", toolbox},
        {"zoom7", "bg1", workbench},
        {"zoom8", "zoom7", [this, benchLock] { dialLock(at("puz"), benchLock); }},
        {"zoom9", "bg1", axeRack},
        {"zoom10", "bg1", crate},
        {"zoom11", "bg1", [this] { cl2.set(); }},
        {"zoom12", "bg1", desk},
        {"zoom13", "zoom12", [this, deskLock] { dialLock(scene, deskLock); }},
        {"zoom14", "bg1", [this] { offer(at("thing6")); }},
        {"zoom15", "bg1", cuckooClock},
        {"zoom16", "bg1", [this] { armSawbuck(); }},
        {"zoom17", "bg1", [this] { offer(at("thing19")); }},
        {"zoom18", "bg1", [this] { offer(at("loft.thing18")); }},
        {"zoom19", "bg1", [this] { offer(at("basket.thing19")); }},
        {"zoom20", "bg1", [this] { armCupboard(); }},
        {"zoom41", "zoom20", [this, cupboardLock] { dialLock(scene, cupboardLock); }},
        {"zoom42", "zoom20", [this, casketLock] { dialLock(at("ba.br"), casketLock); }},
        {"zoom21", "bg1", stove},
        {"zoom22", "bg1", strongbox},
        {"zoom23", "zoom22", [this, strongboxLock] { dialLock(scene, strongboxLock); }},
        {"zoom25", "bg1", door},
        {"zoom24", "zoom25", doorLock},
        {"zoom26", "bg1", [this] { armFirLock(); }},
    };
    views.add([this] { restoreWorkshop(); }, workshop);
}

void level2::restoreWorkshop() {
    currentbg();
    restore("box1", {{open1, 2}});
    restore("table.ta", {{open2, 2}});
    restore("table2.ta2", {{open3, 2}});
    restore("table2", {{use[19], 4}});
    restore("box2", {{open4, 2}});
    restore("keytable.ket", {{use[8], 3}});
    restore("woodopen", {{use[9], 5}});
    restore("puzp", {{use[10], 3}});
    restore("bigwod", {{use[11], 6}});
    // Frame 4 is reached through the stove's steps or through the restore below, and either way it
    // sets the clue flag of strongboxLock. The handler goes in first so that it is already there
    // when the restore shows the frame.
    at("place1").onFrame(4, [this] { cl3.set(); });
    restore("place1", {{use[12], 4}});
    restore("firstdoor", {{use[13], 3}});
    restoreFirBox();
    if (open13) {
        // Frame 2 is the one armCupboard hooks. Once th[matches] and g[20] are both set, frame 3
        // takes its place, and the offers and the way to zoom42 are not armed again.
        at("ecub").show(th[matches] && g[20] ? 3 : 2);
        restore("ecub.cu.cu1", {{open14, 2}});
    }
    hideTakenLogs();
}

void level2::armSawbuck() {
    Clip& bigwod = at("bigwod");
    target("bigwod.hitstobj5");
    // Four steps of 300 ms carry the clip from frame 2 to 6, about 1.2 seconds in all; the two
    // things can be taken only on frame 6, which use[11] brings back later.
    steps(bigwod, {{2, 300ms, 3}, {3, 300ms, 4}, {4, 300ms, 5}, {5, 300ms, 6}});
    bigwod.onFrame(6, [this, &bigwod] {
        at("stop_action_mc").hide();
        offer(bigwod["woe.thing16"]);
        offer(bigwod["thing17"]);
    });
}

void level2::armCupboard() {
    clickTo("za", "zoom41", open13);
    at("ecub").onFrame(2, [this] {
        offer(at("ecub.thing20"));
        clickTo("ecub.cu.cu1.za1", "zoom42");
        offerOn(at("ecub.cu.cu1"), 2, "thing21");
    });
}

/// The firs stand the same way from afar as from near.
void level2::restoreFirBox() {
    Clip* const box = firBox();
    if (box == nullptr) {  // every view of the workshop has one
        throw ArtMismatch("no box of firs in the view \"" + views.shown() + '"');
    }
    // A solved box has no tiles to set, so frame 2 is enough and objArray is left unread.
    if (open17) {
        box->show(2);
        return;
    }
    // Tiles are numbered from 1 while objArray is read from its first element: states 4, 2 would
    // put p1 on frame 4 and p2 on frame 2. armFirLock starts from the same array, which keeps both
    // sizes of the box alike.
    int tile = 0;
    for (const int state : objArray) {
        (*box)[numbered("p", ++tile)].show(state);
    }
}

/// Five carved firs that turn, and must all stand upright.
void level2::armFirLock() {
    // This comes before the early return so that thing11 can still be taken on a later visit, when
    // the lock itself is no longer armed.
    offerOn(at("puzz"), 2, "thing11");
    if (open17) {
        return;
    }
    const auto solved = [this] {
        open17.set();
        // The box is looked up afresh because 600 ms pass after the match and the player may have
        // moved to another view by then. If there is no box, open17 is already set, and
        // restoreFirBox shows frame 2 later.
        if (Clip* box = firBox()) {
            box->show(2);
        }
    };
    DialLock{.pieces = "p",
             .states = 6,
             .target = {1, 1, 1, 1, 1},
             .start = objArray,
             .stepOn = Touch::click,
             .onMatch = [this] { shell.interAdFun(); },
             .delay = 600ms,
             .onSolved = solved}
        .arm(at("puzz"), scene);
}

/// The box of the firs is `puzz` from near, `puzx` from elsewhere in the workshop, and null in the other places.
Clip* level2::firBox() const { return scene.find(views.shown() == "zoom26" ? "puzz" : "puzx"); }

}  // namespace pellix
