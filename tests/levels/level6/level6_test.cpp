/*
 * Plays level 6 in orders that the walkthrough does not use, since several of its puzzles can be
 * solved before or after one another. Tests follow the walkthrough to a branching point, play the
 * changed stretch by hand, skip the lines this replaces and usually play on to the end. The
 * hand-played stretches depend on the view and the items reached so far, so a command moved or
 * dropped makes the later ones miss their controls. Items are picked through select, because the
 * inventory has more than one page.
 */
#include "support/play.h"

namespace pellix {
namespace {

class Level6 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level6", line); }
    void skipTo(const std::string& line) { play.skipTo("level6", line); }

    /// From the table, takes the shortest way through the wheel lock, which needs nothing from the drawer.
    void solveWheelLockEarly() {
        // Starts with its own separator so that it can be appended to a command, and waits the 100
        // ms that leaving a view takes.
        const std::string back = "; tap back_btn; wait 100";
        play.run("tap hits4; tap prev_inv; tap obj7; tap water_mc.hit; tap water_mc.hit_k; wait 300; tap object22");
        play.run("tap hits4; tap hit_mc; tap object16" + back + "; tap hits5");
        select(16);
        play.run("tap bbox_mc; wait 600; tap object23" + back + back + "; tap hit10; tap hits7");
        for (const int hand : {19, 23}) {
            select(hand);
            play.run("tap clock_hit");
        }
        play.run("wait 300; down 763 322; move 640 200; up 640 200; down 562 363; move 796 498; up 796 498");
        play.run("tap button3" + back + "; tap hit12");
        for (const int place : {1, 2, 3}) {
            select(6);
            play.run(numbered("tap hit_bt", place));
        }
        play.run("wait 600; tap object15" + back);
        select(15);
        play.run("tap panel5_mc.obj15; tap close5");
        // The lines up to this heading have been played above in another order. Playing stops just
        // before object17 is taken, so the callers can check what else is within reach.
        skipTo("# The wheel lock");
        playTo("tap object17");
    }

    /// Pages to an item and presses its icon.
    void select(int item) {
        // Paging back to the first page before searching forward finds the icon from whichever
        // page is open. The item must be held and the inventory usable in the current view, or the
        // search does not end.
        const std::string icon = numbered("inventory.obj", item);
        while (play.canTap("prev_inv")) {
            play.run("tap prev_inv");
        }
        while (!play.canTap(icon)) {
            play.run("tap next_inv");
        }
        play.run("tap " + icon);
    }

    Play play;
};

TEST_F(Level6, AnElephantLeftInTheDrawerOutlastsTheWheelLock) {
    playTo("tap object4");
    solveWheelLockEarly();
    // The drawer is already open, so hitma is spent, while the item left inside must still be
    // there to take along with object17.
    EXPECT_FALSE(play.canTap("hitma"));
    play.run("tap object17; tap object4; tap hits4; tap object11; tap back_btn; wait 100; tap back_btn; wait 100");

    play.run("tap hit5");
    select(22);
    play.run("tap cup_mc1; wait 300; tap hit_ki; tap object2; tap back_btn; wait 100; tap back_btn; wait 100");
    select(11);
    play.run("tap box_mc.hit; tap object3; tap close1");
    select(20);
    select(10);
    play.run("tap content.hit; wait 600; tap object14; tap close4");
    select(14);
    play.run("tap obj14.hit; tap close3; tap hit2");
    // The five animals come from different places, object4 among them, so this fails if the one
    // left in the drawer was lost.
    for (const int animal : {1, 2, 3, 4, 5}) {
        select(animal);
        play.run(numbered("tap gallery.s", animal));
    }
    play.run("wait 600; turn lev5_puz1.s1 5; turn lev5_puz1.s2 3; turn lev5_puz1.s3 2; turn lev5_puz1.s4 5");
    play.run("turn lev5_puz1.s5 4; wait 100; tap cross2");
    play.run("tap back_btn; wait 100; tap hit3; tap hits3; tap obj12; tap drum2; tap obj12; tap drum1; wait 300");
    play.run("tap object18; tap back_btn; wait 100; tap hit6; tap obj18; tap toolbox.hit; wait 300; tap object13");
    play.run("tap back_btn; wait 100");
    skipTo("# The casket");
    playTo();
}

TEST_F(Level6, TheDrawerStillOpensAfterTheWheelLock) {
    playTo("tap obj21");
    solveWheelLockEarly();
    EXPECT_FALSE(play.canTap("object4"));
    select(21);
    play.run("tap hitma; wait 300");
    EXPECT_TRUE(play.canTap("object4"));
    EXPECT_TRUE(play.canTap("object17"));
    play.run("tap back_btn; wait 100; tap object4; tap object17");
}

TEST_F(Level6, NoUseIsLostByLeavingItsViewAtOnce) {
    // Each use doubles as the walkthrough line at which to stop and as the command to play there;
    // the flag tells that it took effect.
    struct Case {
        std::string use;
        std::string flag;
    };
    const std::vector<Case> cases{
        {"tap hitma", "ph17"},     {"tap water_mc.hit_k", "ph13"}, {"tap bbox_mc", "ph18"},     {"tap cup_mc1", "ph31"},
        {"tap gallery.s5", "ph7"}, {"tap drum2", "ph40"},          {"tap toolbox.hit", "ph12"}, {"tap hit_bt3", "ph30"},
        {"tap window1", "ph11"},   {"tap smile", "ph20"},
    };
    for (const Case& step : cases) {
        // Every case needs a fresh game, because follow starts from the beginning and earlier uses
        // would change the outcome.
        Play game;
        game.follow("level6", step.use);
        // The use falls in the last of the 100 ms that leaving takes, when the old view can still
        // be tapped.
        game.run("tap back_btn; wait 99; " + step.use + "; wait 1000");
        EXPECT_TRUE(game.isSet(step.flag)) << step.use;
        // Whichever of the two wins, the back button must match the view that results: absent in
        // pg1, usable elsewhere.
        EXPECT_EQ(game.canTap("back_btn"), game.progress().view != "pg1") << step.use;
    }
}

TEST_F(Level6, ButtonsAreCountedAndSewnOnlyOnceAllAreFound) {
    playTo("# The drawer");
    EXPECT_EQ(play.get("txt1").text(), "2");
    play.run("tap prev_inv; tap hit12; tap obj6; tap hit_bt1; tap back_btn; wait 100; tap next_inv");
    EXPECT_FALSE(play.isSet("ph27"));

    playTo("tap hit_bt1");
    play.run("tap hit_bt1; tap hit_bt2; tap obj6; tap hit_bt1");  // no longer selected, and then already sewn
    EXPECT_EQ(play.get("txt1").text(), "2");
    // Item 6 stays selected after the tap on the sewn button, so hit_bt2 works at once; a
    // successful use ends the selection, so hit_bt3 needs obj6 again.
    play.run("tap hit_bt2; tap obj6; tap hit_bt3; tap hit_bt3; expect held 6 13");
    EXPECT_EQ(play.get("txt1").text(), "0");
    // Item 6 is still held right after the last button and goes within the next 600 ms, even
    // though the view has been left.
    play.run("tap back_btn; wait 600; expect held 13; tap object15; expect held 13 15");
}

TEST_F(Level6, TheWheelsGoRoundAndWaitForThePlaybill) {
    playTo("tap inventory.obj15");
    play.run("tap hit7; tap hits6; wait 299");
    EXPECT_FALSE(play.canTap("ss1"));
    play.run("wait 1; tap s1");
    // One step back from the first position lands on frame 27, the other end of the wheel; ss1
    // then undoes that step before the walkthrough sets the wheels.
    EXPECT_EQ(play.get("n1").frame(), 27);
    play.run("tap ss1");
    skipTo("tap s1");
    playTo("expect view s12");
    // The wheels are already right, so ss3 and s3 move one away and back to have the lock look at
    // them again once the playbill is in place.
    play.run("expect view s15; tap inventory.obj15; tap panel5_mc.obj15; tap close5; tap ss3; tap s3; expect held 13");
    playTo();
}

TEST_F(Level6, TheClockWaitsForTheSignAndAnOpenDragEndsWithItsView) {
    playTo("tap hits2");
    play.run("tap back_btn; wait 100");
    skipTo("# The glass case");
    playTo("expect view s19");
    play.run(
        "expect view s20; down 640 250; up 640 250; tap back_btn; wait 100; down 900 300; move 910 310; up 910 310");
    play.run("tap back_btn; wait 100; tap hit3; tap hits2; tap back_btn; wait 100; tap back_btn; wait 100");
    // These are the same two drags that set the clock in solveWheelLockEarly; they count now
    // because hits2 has been visited.
    play.run("tap hit10; tap hits7; down 763 322; move 640 200; up 640 200; down 562 363; move 796 498; up 796 498");
    playTo();
}

}  // namespace
}  // namespace pellix
