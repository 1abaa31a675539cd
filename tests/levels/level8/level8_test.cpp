/*
 * Plays level 8 off its walkthrough, covering tools used in another order, views left during an
 * animation, a press sequence with mistakes and results that must survive a restart. playTo
 * follows the walkthrough to a line, and playOnFrom skips ahead and plays the rest, which proves
 * that a detour has not blocked the level. The game keeps its scores in a temporary folder that a
 * second game can open.
 */
#include "support/play.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

class Level8 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level8", line); }
    void playOnFrom(const std::string& line) {
        play.skipTo("level8", line);
        playTo();
    }

    // Declared before the game so that the folder exists when the game is built and is removed
    // only after the game is gone.
    TempFolder store;
    Play play{{.storeFolder = store.path}};
};

TEST_F(Level8, TheScrewsComeOutInAnyOrderAndStayOut) {
    playTo("tap obj1");
    // For the 200 ms of the turn the tool's icon is hidden and the player is held.
    play.run("tap obj1; tap hitobj4; wait 199");
    EXPECT_FALSE(play.get("obj1").shown());
    EXPECT_FALSE(play.canTap("backbtn"));
    play.run("wait 1; tap backbtn; tap hita1");
    EXPECT_EQ(play.get("scrow4").frame(), 5);
    EXPECT_FALSE(play.canTap("hitobj4"));

    // Item 1 is spent as soon as it is used on the fourth screw, so only item 2 is held even
    // before that screw is out.
    play.run("tap obj1; tap hitobj2; wait 200; tap obj1; tap hitobj3; wait 200; tap obj1; tap hitobj1; expect held 2");
    play.run("wait 200; tap backbtn; tap backk; wait 300; expect view s3; tap object3");
    EXPECT_FALSE(play.get("obj1").shown());
}

TEST_F(Level8, PuzzlesWaitForTheirPartsAndLocksForTheirClues) {
    playTo("# The tools");
    play.run("tap hit3; tap hita2");
    EXPECT_FALSE(play.canTap("s1"));
    play.run("tap backbtn; tap hita3; wait 300; turn z1 6; turn z2 4; turn z3 5; turn z4 10; wait 300; expect view s8");
    play.run("tap backbtn; tap hita5; wait 300; turn z1 4; turn z2 2; turn z4 3; wait 300; expect view s13");
    play.run("tap backbtn; tap hita7; tap hita9");
    EXPECT_FALSE(play.canTap("s1"));
    // Unlike in level 4, a match without its clue asks for no interstitial here.
    play.run("expect interstitials 0");
}

TEST_F(Level8, TheMatchboxKeepsItsStateUntilTheMatchIsTaken) {
    playTo("tap matchbox1");
    play.run("tap close1; wait 1000");
    EXPECT_EQ(play.get("obj6").frame(), 2);
    play.run("tap obj6; wait 1000; tap matchbox1; tap matchbox2; wait 299");
    EXPECT_FALSE(play.canTap("close1"));
    play.run("wait 1; tap close1; wait 1000; expect held 2 6");
    EXPECT_EQ(play.get("obj6").frame(), 5);
    play.run("tap obj6; wait 1000; tap object7; tap close1; expect held 2 7");
}

TEST_F(Level8, TheSmokeFormsItsSignsEvenIfThePlayerLooksAway) {
    playTo("tap hitobj7");
    play.run("tap hitobj7; wait 599");
    EXPECT_FALSE(play.get("obj7").shown());
    // The smoke is ready 1700 ms after the use (599, 301, 799 and 1), wherever the player is
    // looking by then.
    play.run("wait 301; expect view bg1; tap hit5; wait 799");
    EXPECT_FALSE(play.isSet("ph5"));
    play.run("wait 1");
    EXPECT_EQ(play.get("smokeglass").frame(), 10);
    EXPECT_FALSE(play.canTap("zoomsmoke"));
    play.run("tap backbtn; tap hit6");
    EXPECT_FALSE(play.canTap("hitobj7"));
    play.run("tap backbtn");
    playOnFrom("tap zoomsmoke");
}

TEST_F(Level8, AWrongPressStartsTheSequenceAgain) {
    playTo("tap s1");
    // The right order is s1, s2, s3, s4. In the first run the second s1 is wrong and does not
    // count as a new beginning, for otherwise s2, s3 and s4 would complete the sequence; in the
    // second s5 throws away three right presses.
    for (const char* presses : {"tap s1; tap s1; tap s2; tap s3; tap s4", "tap s1; tap s2; tap s3; tap s5; tap s4"}) {
        play.run(presses);
        EXPECT_EQ(play.get("r1").frame(), 1) << presses;
        EXPECT_FALSE(play.canTap("fit")) << presses;
    }
    play.run("tap s1; tap s2");
    EXPECT_EQ(play.get("s1").frame(), 1);
    EXPECT_EQ(play.get("s2").frame(), 2);
    // The frame is one more than the number of right presses so far, so two presses give 3.
    EXPECT_EQ(play.get("r1").frame(), 3);
    play.run("tap s3; tap s4");
    EXPECT_FALSE(play.canTap("s5"));

    play.run("tap fit; expect held 2; wait 300; tap backbtn; tap hita9");
    EXPECT_FALSE(play.canTap("s1"));
    playOnFrom("tap object16");
}

TEST_F(Level8, TheSequenceCountsOnlyOnceTheTabletHasBeenRead) {
    playTo("# The tablet");
    play.run("tap hita9; tap obj12; tap hitobj14; tap s1; tap s2; tap s3; tap s4");
    EXPECT_FALSE(play.canTap("fit"));
    // The wrong press s5 clears what was pressed before the reading, so that the walkthrough can
    // begin again at s1.
    play.run("tap obj13; wait 1000; tap wdclue; tap close4; wait 1000; tap s5");
    EXPECT_EQ(play.get("r1").frame(), 1);
    playOnFrom("tap s1");
}

TEST_F(Level8, TheDisplayCopiesLeadNowhereAndNothingStopsTheEnd) {
    playTo("tap exitt");
    play.run("tap hitb; wait 1000; expect view s6");
    EXPECT_FALSE(play.canTap("exitt"));
    play.run("tap backbtn; wait 1000; expect view s25; tap exitt");
    EXPECT_FALSE(play.canTap("backbtn"));
    play.run("wait 600");
    EXPECT_THAT(play.controls(), testing::IsEmpty());
}

TEST_F(Level8, ItsScoreAndTimeOutliveARestart) {
    playTo();
    const int seconds = play.game.shell.scores().timeCount(8);
    // Ends the test here if no time was kept, because the score below is divided by it.
    ASSERT_GT(seconds, 0);

    const Play restarted({.storeFolder = store.path});
    EXPECT_EQ(restarted.game.shell.scores().timeCount(8), seconds);
    EXPECT_EQ(restarted.game.shell.scores().gameScore(8), 5'000'000 / seconds);
}

}  // namespace
}  // namespace pellix
