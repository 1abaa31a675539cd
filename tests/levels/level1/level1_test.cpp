/*
 * Plays level 1 by its script and leaves it at chosen lines to try another order of play. playTo()
 * stops before the line it is given, play.run() makes the detour, and skipTo() passes over script
 * lines that the detour has replaced. A closing playTo() without a line plays the rest, which
 * shows that the level can still be finished. Waits are in milliseconds, and what a detour changes
 * lasts into the script lines played after it.
 */
#include "support/play.h"

namespace pellix {
namespace {

class Level1 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level1", line); }
    void skipTo(const std::string& line) { play.skipTo("level1", line); }
    int seconds() const { return play.game.shell.scores().timeCount(1); }

    /// With the matchbox taken before the suitcase, plays on to the press that lights the candle.
    void lightTheCandleFirst() {
        playTo("# Its two finds");
        play.run("tap sobj17_mc; tap bck_btn; tap hik");
        skipTo("# The matchbox");
        playTo("# The flame catches");
    }

    Play play;
};

TEST_F(Level1, TheCandleCatchesAfterThePlayerHasGoneBack) {
    playTo("# The flame catches");
    // The 100 ms here and the 400 after going back make up the 500 ms that the other lighting
    // tests wait in one go, so the flame has to catch out of the player's sight.
    play.run("wait 100; tap bck_btn");
    EXPECT_FALSE(play.canTap("hit8"));
    play.run("wait 400; tap hit9");
    EXPECT_EQ(play.get("lam1").frame(), 4);
    playTo();
}

TEST_F(Level1, ComingBackToTheLampWhileItCatchesDoesNotUndoTheLighting) {
    playTo("# The flame catches");
    play.run("tap bck_btn; tap hik; tap lighter_mc; wait 500");
    EXPECT_EQ(play.get("lighter_mc").frame(), 4);
    playTo();
}

TEST_F(Level1, TheSuitcaseTakenAfterTheLightingLeadsToALampThatStaysLit) {
    lightTheCandleFirst();
    play.run("wait 500; tap bck_btn; tap hit7; tap sobj16_mc; expect view s15; expect held 7 16");
    play.run("tap dos");
    EXPECT_EQ(play.get("lighter_mc").frame(), 5);
    playTo();
}

TEST_F(Level1, TheStormLeavesTheLampAndTheWayBackToTheSuitcase) {
    playTo("# Its two finds");
    play.run("tap sobj17_mc; tap bck_btn");
    // With one find still lying in the suitcase, hit7 is the one hotspot of the nine that may
    // answer; the loop would name any other that does.
    for (int hotspot = 1; hotspot <= 9; ++hotspot) {
        EXPECT_EQ(play.canTap(numbered("hit", hotspot)), hotspot == 7) << hotspot;
    }
    EXPECT_EQ(play.get("blk").frame(), 4);
    play.run("tap hit7; tap sobj16_mc; expect view s15");
    EXPECT_FALSE(play.canTap("bck_btn"));
    skipTo("# The matchbox");
    playTo();
}

TEST_F(Level1, TheNoteStaysInViewUntilBothFindsAreTaken) {
    playTo("# Its two finds");
    // One find is taken and the note has been opened and closed, yet it stays, since the other
    // find is still to come. Taking that one removes it.
    play.run("tap sobj16_mc; tap obj15; wait 500; tap close10_mc; wait 1000");
    EXPECT_TRUE(play.canTap("obj15"));
    play.run("tap sobj17_mc");
    EXPECT_FALSE(play.get("obj15").shown());
}

TEST_F(Level1, HoldingTheKeyOutOpensTheHouseAndLeavesTheKeyInTheStrip) {
    playTo("tap lock1");
    // The script stops with the key held out and before the lock is tapped. The key opens the door
    // from outside, and `expect held 3` shows that this does not spend it.
    play.run("tap bck_btn; expect view s1; tap hit2; tap doo_mc; tap paphit; expect held 3; expect interstitials 0");
}

TEST_F(Level1, TheOpenHouseLeadsToTheBookOnlyFromItsBedroom) {
    playTo("tap paphit");
    play.run("down 640 560; up 640 560; expect view s3; tap paphit; expect view s5");
}

TEST_F(Level1, ATargetArmedInAClosedPanelTakesItsOwnItem) {
    playTo("tap obj11");
    play.run("tap piece; tap close3_mc; wait 1000; expect held 7 11 12 2");
    EXPECT_EQ(play.get("obj2").frame(), 4);
    play.run("tap obj11; tap obj2; wait 500; tap piece; expect held 7 12 2; tap close3_mc; wait 1000");
    play.run("tap obj2; wait 500; tap sobj13_mc; expect held 7 12 13");
}

TEST_F(Level1, AFindLetsAnotherPanelOpenOverTheOpenOneWhichIsThereAgainOnceThatCloses) {
    playTo("tap sobj7_mc");
    // Item numbers and panel numbers differ by one here: item 6 opens pan5_mc with close5_mc,
    // while item 5's panel closes with close4_mc. The lower panel stays shown, but neither its
    // button nor its find can be reached.
    play.run("tap obj6; wait 500");
    EXPECT_TRUE(play.get("pan5_mc").shown());
    EXPECT_FALSE(play.canTap("close4_mc"));
    EXPECT_FALSE(play.canTap("sobj7_mc"));
    play.run("tap close5_mc; wait 1000");
    EXPECT_TRUE(play.canTap("close4_mc"));

    // Item 5's panel, which the art lays below item 6's, comes to the front again.
    play.run("tap obj6; wait 500; tap st_mc; wait 520; tap sobj8_mc; tap obj5; wait 500");
    // Item 5 leaves the strip when its emptied panel closes, but item 6's panel is still open
    // beneath, so the blocker has to stay. It goes with the last panel, and item 6 goes too.
    play.run("tap sobj7_mc; tap close4_mc; wait 1000");
    EXPECT_FALSE(play.get("obj5").shown());
    EXPECT_TRUE(play.get("panelStop_mc").shown());
    play.run("tap close5_mc; wait 1000; expect held 8 7");
    EXPECT_FALSE(play.get("panelStop_mc").shown());
    EXPECT_FALSE(play.get("pan6_mc").shown());
}

TEST_F(Level1, TheNumberLockWaitsForTheBook) {
    playTo("# The book");
    skipTo("# The drawer");
    playTo("wait 300");
    // The right number, set before the book was read, opens nothing even after a second. Once the
    // book has been seen, the wheel is tapped away from 9 and turned back, because the lock judges
    // a touch and not a number that already stands there.
    play.run("wait 1000; expect view s7; tap obj4; wait 500; tap close1_mc; wait 1000; tap w4_mc; turn w4_mc 9");
    playTo();
}

TEST_F(Level1, TheOwlRemembersASolvedHalfAndOpensEvenIfLeftAtOnce) {
    playTo("# The owl's dials");
    play.run("tap bck_btn; tap hit4; tap owl_mc; tap g1");
    EXPECT_EQ(play.get("gg1").frame(), 5);
    // The second half is left the moment it is solved; the find can be taken on return, so the
    // opening does not depend on its view staying open.
    play.run("turn h1 7; turn h2 7; tap bck_btn; wait 400; expect view s1; tap hit4; tap sobj9_mc");
}

TEST_F(Level1, TheSwitchBoxLatchesInOrderAndCanBeOpenedAgain) {
    playTo("tap k1");
    play.run("tap k6; tap k6; tap k9; tap k3; tap k1; tap k1; wait 400");
    EXPECT_TRUE(play.isSet("myvar1"));
    EXPECT_FALSE(play.isSet("myvar2"));
    EXPECT_FALSE(play.canTap("hig"));
    // Closing the box half done leaves the count at 4. It reaches 5 after k12 and the wait, so the
    // latches set before the box was closed still hold.
    play.run("tap k6; tap bck_btn; wait 400; tap hit7; tap hig; tap close1; expect interstitials 4");
    play.run("tap k12; wait 400; expect interstitials 5; tap bck_btn; tap hit7");
    skipTo("# Its two finds");
    playTo("# The matchbox");
}

TEST_F(Level1, PropsAndTheirCopiesStayAsTheyWereLeft) {
    playTo("tap sobj5_mc");
    play.run("tap bck_btn");
    EXPECT_TRUE(play.get("sobj5_mc").shown());
    EXPECT_EQ(play.get("kith").frame(), 2);
    EXPECT_FALSE(play.get("pap").shown());
    play.run("tap hit3; tap hit2_mc; tap bck_btn");
    EXPECT_EQ(play.get("draw1_mc").frame(), 1);
    play.run("tap hit3; tap hit9_mc; tap sobj5_mc");
}

TEST_F(Level1, ThePauseHoldsClockAndMusicWhateverTheOptionsPanelDoes) {
    playTo("# The nesting doll");
    // Two seconds are played, then 3,500 ms pass under the pause. Closing the options must not end
    // that pause: the clock stays at 2 and no loop plays, and three more seconds after pla_mc make
    // 5.
    play.run("wait 2000; tap pause1_mc; tap options; wait 500; tap closeOp; wait 3000");
    EXPECT_EQ(seconds(), 2);
    EXPECT_EQ(play.host.loopsPlaying, 0);
    EXPECT_FALSE(play.canTap("hit1"));
    play.run("tap pla_mc; wait 3000");
    EXPECT_EQ(seconds(), 5);
    EXPECT_EQ(play.host.loopsPlaying, 1);
}

TEST_F(Level1, TheSoundBadgeShowsTheSoundOffWhileTheOptionsHaveItOff) {
    playTo("# The nesting doll");
    play.run("tap options; wait 500; tap optionsPanel.sound; tap levelSelectBtn; tap levl1");
    EXPECT_EQ(play.get("mute1_mc").frame(), 2);
    // Pausing and resuming starts the music again in other cases, so this checks that it does not
    // switch the sound back on against the options.
    play.run("tap pause1_mc; tap pla_mc");
    EXPECT_EQ(play.get("mute1_mc").frame(), 2);
    play.run("tap options; wait 500; tap optionsPanel.sound");
    EXPECT_EQ(play.get("mute1_mc").frame(), 1);
    EXPECT_EQ(play.host.loopsPlaying, 1);
}

TEST_F(Level1, TheHomeConfirmationEitherReturnsOrLeavesOnlyTheOptionsButton) {
    playTo("tap sobj1_mc");
    play.run("tap home1_mc; wait 3000; tap homeup_mc.no_btn; wait 1000; tap sobj1_mc; wait 1000");
    EXPECT_EQ(seconds(), 1);
    play.run("tap home1_mc; wait 1000; tap homeup_mc.yes_btn; wait 3000; expect view hom");
    EXPECT_EQ(seconds(), 1);
    ASSERT_EQ(play.controls().size(), 1U);
    // `expect held` without numbers asks for an empty strip, so the level begins anew.
    play.run("tap options; wait 500; tap levelSelectBtn; tap levl1; expect held");
}

TEST_F(Level1, TheEndBlocksEverythingAndStopsTheClock) {
    playTo("wait 2800");
    const int atTheDoor = seconds();
    EXPECT_THAT(play.controls(), testing::IsEmpty());
    // One millisecond short of the 2,800 the page is still addlevel, and the clock has not moved
    // since the door.
    play.run("expect held 7; wait 2799; expect page addlevel");
    EXPECT_EQ(seconds(), atTheDoor);
}

TEST_F(Level1, TheTreeDoorTakesItsKeyInTheTheatresViewToo) {
    playTo("tap sobj19_mc");
    play.run("expect view s16; tap sobj19_mc; tap obj19; tap tree; wait 2800; expect page levelpage");
}

}  // namespace
}  // namespace pellix
