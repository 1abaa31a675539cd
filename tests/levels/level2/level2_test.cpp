/*
 * Leaves the script of level 2 at chosen lines to test its arrows, the paging of its strip, its
 * locks and its final door. A thing taken from the scene joins the strip under its number, so
 * thing11 becomes stobj11. The hitstobj places that take items are numbered apart from them:
 * stobj15 is used on hitstobj1. The order in `expect held` is the order of taking, which also
 * decides the page an icon lies on.
 */
#include "support/play.h"

namespace pellix {
namespace {

class Level2 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level2", line); }

    /// What the tip says while a finger rests on the logs.
    std::string logTip() {
        // The tip has to show beside the icon, clear of the point where the finger rests. Its text
        // is read after the release, since hiding the tip leaves the text in place.
        const Point icon = play.get("stobj15").bounds().centre();
        play.game.stage.press(icon);
        EXPECT_TRUE(play.get("ntm").shown());
        EXPECT_FALSE(play.get("ntm").bounds().contains(icon));
        play.game.stage.release(icon);
        EXPECT_FALSE(play.get("ntm").shown());
        return play.get("tmc_txt").text();
    }

    std::vector<int> firs() {
        return {play.get("p1").frame(), play.get("p2").frame(), play.get("p3").frame(), play.get("p4").frame(),
                play.get("p5").frame()};
    }

    Play play;
};

TEST_F(Level2, TheNextArrowLeadsToTheParlourOnceForEachEntryOfTheWorkshop) {
    playTo("# What lies");
    EXPECT_FALSE(play.canTap("prev_btn"));
    play.run("tap next_btn; expect view bg2");
    EXPECT_FALSE(play.canTap("next_btn"));
    // The next arrow, out of reach on arrival in bg2, answers once nexthit has been tapped.
    play.run("tap nexthit; tap next_btn; expect view zoom1");
    EXPECT_FALSE(play.canTap("back_btn"));
    EXPECT_FALSE(play.canTap("doo2"));
    play.run(
        "tap doo1; tap hit1; tap back_btn; tap next_btn; tap nexthit; tap next_btn; tap prev_btn; expect view bg1");
}

TEST_F(Level2, TheLogsShareASlotAndAreLaidOnlyOnceAllSevenAreHeld) {
    playTo("tap hit13");
    EXPECT_EQ(logTip(), "1 Wooden log");
    // With one log in hand the attempt is refused: the bridge stays at frame 1 and the icon stops
    // glowing, so the log is no longer held out.
    play.run("tap next_btn; tap nexthit; tap wohit; tap stobj15; tap hitstobj1");
    EXPECT_EQ(play.get("bridge").frame(), 1);
    EXPECT_FALSE(play.get("stobj15").glow());
    play.run("tap back_btn; tap doo1");
    EXPECT_FALSE(play.get("loft.thing18").shown());
    EXPECT_TRUE(play.get("basket.thing19").shown());  // though the crayon, `thing19` too, is taken

    playTo("# The bridge");
    EXPECT_EQ(logTip(), "7 Wooden logs");
    // The second tap on hitstobj1 finds no log held out and lays nothing, which is why seven logs
    // become six and the bridge moves on by a single frame.
    play.run("tap wohit; tap stobj15; tap hitstobj1; tap hitstobj1; tap back_btn");
    EXPECT_EQ(logTip(), "6 Wooden logs");
    EXPECT_EQ(play.get("bridge").frame(), 2);
    EXPECT_FALSE(play.canTap("doo2"));
}

TEST_F(Level2, TheEleventhItemCanBePagedTo) {
    playTo("# The timber tag");
    play.run("tap hit18; turn p1 1; turn p2 1; turn p3 1; turn p4 1; turn p5 1; wait 600; tap thing11; tap back_btn");
    play.run("tap hit6; tap back_btn; tap hit7; tap zss2; turn n1 3; turn n3 2; wait 300; tap thing5; tap back_btn");
    play.run("tap next_inv; tap next_btn; tap hit1; tap thing16; tap back_btn; tap hit4; tap thing17; tap back_btn");
    play.run("tap hit3; tap j3; tap thing9; tap back_btn; tap hit7; tap thing22; tap back_btn");
    // Ten items fill two pages of five, so the second page is the last. The eleventh, item 8,
    // opens a third.
    EXPECT_FALSE(play.canTap("next_inv"));
    play.run("tap hit6; tap back_btn; tap hit5; tap zs5; turn h1 2; turn h3 3; wait 300; tap thing8");
    play.run("expect held 1 6 19 15 11 5 16 17 9 22 8; tap next_inv");
    EXPECT_TRUE(play.canTap("stobj8"));

    // Using item 22 leaves ten items, which end with the second page, yet the arrow still leads on
    // to an empty third.
    play.run("tap prev_inv; tap back_btn; tap hit8; tap stobj22; tap hitstobj9");
    EXPECT_TRUE(play.canTap("next_inv"));  // this strip overruns
}

TEST_F(Level2, AStepBackFromTheFourthPageLeavesTheNextArrowDarkBeforeAnEmptyPage) {
    playTo("tap hit3");
    play.run("tap hit18; turn p1 1; turn p2 1; turn p3 1; turn p4 1; turn p5 1; wait 600; tap thing11; tap back_btn");
    play.run("tap next_btn; tap hit1; tap thing16; tap back_btn; tap prev_btn; tap hit6; tap back_btn; tap hit7");
    play.run("tap zss2; turn n1 3; turn n3 2; wait 300; tap thing5; tap back_btn");
    play.run("tap next_btn; tap hit4; tap thing17; tap back_btn; tap prev_btn; expect held 1 6 19 15 11 16 5 17");
    // The fir key, held out from the first page, is used from the second, and the cog from the third.
    play.run("tap stobj11; tap next_inv; tap hit17; tap zs9; tap hitstobj7; wait 300; tap back_btn");
    // Without item 11 the second page holds 5 and 17, so 5 is chosen there and used from the third
    // page. One more step reaches the fourth. When the lock takes item 1, the five items left fit
    // on the first page, and the pages from the second to the fourth are empty.
    play.run("tap stobj5; tap next_inv; tap hit9; tap hitstobj4; tap back_btn; tap next_inv");
    play.run("tap hit3; tap zs4; turn c1 3; turn c2 8; turn c3 7; turn c4 4; wait 300; expect held 6 19 15 16 17");
    EXPECT_FALSE(play.canTap("next_inv"));
    play.run("tap prev_inv");
    EXPECT_FALSE(play.canTap("next_inv"));
}

TEST_F(Level2, ALockWaitsForItsClueAndPaysOutEvenIfItsViewIsLeft) {
    playTo("# The timber tag");
    // The combination is right, but its clue, in item 1's panel, has not been seen, so nothing
    // happens. After the panel has been looked at, c4 is moved off its number and turned back,
    // since the lock needs a new touch.
    play.run("tap hit3; tap zs4; turn c1 3; turn c2 8; turn c3 7; turn c4 4; wait 300; expect view zoom8");
    play.run("tap stobj1; wait 500; tap close6_mc; wait 500; expect view zoom8; tap c4; turn c4 4");
    // The view is left and item 1's panel opened before the lock's 300 ms are over, so the lock
    // pays out behind the panel. Item 1 is no longer held by then, and its icon is gone once the
    // panel has closed.
    play.run("tap back_btn; tap stobj1; wait 500; expect held 6 19 15; tap close6_mc; wait 500");
    EXPECT_FALSE(play.get("stobj1").shown());
    EXPECT_FALSE(play.canTap("zs4"));
    play.run("tap thing2; tap back_btn; expect view bg1");
}

TEST_F(Level2, TheCrayonNeedsTheOpenSketchbookAndSpendsIt) {
    playTo("# The rubbing");
    // With the sketchbook still shut the crayon is refused and stays in the strip. After the
    // script's own rubbing, 6 and 19 are both spent and 15 and 5 are left.
    play.run("tap stobj19; tap hitstobj13; expect held 6 19 15 5");
    playTo("wait 600");
    play.run("expect held 15 5; tap back_btn; tap hit7; tap thing24");
    EXPECT_EQ(play.get("ta2").frame(), 2);
    EXPECT_FALSE(play.canTap("thing5"));
}

TEST_F(Level2, AnAnimationThatIsLeftIsFoundFinished) {
    playTo("wait 1200");
    // The player leaves a third of the way through the 1,200 ms; on return the place no longer
    // takes an item, as if the animation had been watched to its end.
    play.run("wait 400; tap back_btn; tap hit10");
    EXPECT_FALSE(play.canTap("hitstobj5"));
    playTo("tap hitstobj6");
    play.run("tap hitstobj6; tap back_btn");
    play.skipTo("level2", "tap hit16");
    playTo("tap hitstobj7");
    play.run("tap hitstobj7; tap back_btn; tap back_btn; wait 300; expect view bg1; tap gohit; expect view zoom1");
}

TEST_F(Level2, TheFirsKeepTheirStartAndTheirKeyCanBeTakenFromTheRoom) {
    playTo("# What lies");
    play.run("tap hit18");
    // The test reads the starting order instead of naming one and asks just that each of the
    // frames 1 to 5 appears once. Leaving the view must bring back this very order, undoing the
    // tap on p1.
    const std::vector<int> start = firs();
    EXPECT_THAT(start, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
    play.run("tap p1; tap back_btn; tap hit18");
    EXPECT_EQ(firs(), start);
    // The key can be taken 600 ms after the last turn, though the player is back in the room by
    // then: not at 599, but one millisecond later.
    play.run("turn p1 1; turn p2 1; turn p3 1; turn p4 1; turn p5 1; expect interstitials 1; tap back_btn; wait 599");
    EXPECT_FALSE(play.canTap("thing11"));
    play.run("wait 1; tap thing11; tap hit18; expect held 11");
    EXPECT_FALSE(play.canTap("thing11"));
}

TEST_F(Level2, TheSatchelIsCutOpenBehindAClosedPanelAndLeavesWithItsMagnet) {
    playTo("tap hitstobj10");
    play.run("tap hitstobj10; tap close3_mc; wait 500");
    EXPECT_EQ(play.get("stobj9").frame(), 5);
    play.run("tap stobj9; wait 500");
    EXPECT_FALSE(play.canTap("opb"));
    // Taking item 10 ends the satchel, item 9, as a held item at once, while its open panel stays
    // until it is closed; the icon is gone after that.
    play.run("tap thing10; expect held 18 10; tap close3_mc; wait 500");
    EXPECT_FALSE(play.get("stobj9").shown());
}

TEST_F(Level2, TheWayOutTakesItsItemsInOrderHoweverFast) {
    playTo("tap stobj12");
    play.run("tap stobj3; tap hitstobj16; tap stobj12; tap hitstobj14; tap stobj18; tap hitstobj16");
    play.run("expect held 18 3 25; tap stobj3; tap hitstobj16; wait 300");
    EXPECT_EQ(play.get("fdoor").frame(), 3);
    // The door has taken 3 and now wants 18 before 25. The first try with 25 is refused, 18 goes
    // in, and the second try with 25 completes the door, with no waits between the taps.
    play.run("tap stobj25; tap hitstobj16; tap stobj18; tap hitstobj16; tap stobj25; tap hitstobj16; wait 1000");
    EXPECT_EQ(play.get("fdoor").frame(), 7);
    EXPECT_EQ(play.get("levelCompleted2").position(), (Point{555, 331}));
    for (const char* control : {"back_btn", "storagedevice", "next_inv", "options"}) {
        EXPECT_FALSE(play.get(control).shown()) << control;
    }
    // The page changes 1,800 ms after the door has finished, checked one millisecond before and on
    // the mark.
    play.run("wait 1799; expect page addlevel; wait 1; expect page levelpage");
    EXPECT_GT(play.game.shell.scores().gameScore(2), 0);
}

}  // namespace
}  // namespace pellix
