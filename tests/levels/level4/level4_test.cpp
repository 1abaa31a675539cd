/*
 * Plays level 4 by commands and checks what happens off the walkthrough's path: locks matched
 * without their clues, views left early, items used too soon. Each test lets playTo run the
 * walkthrough up to a named line, which stays unplayed, and then gives its own commands through
 * run. Waits are in milliseconds, so a pair such as 399 and 1 pins the moment at which something
 * ends. The one game in the fixture carries its state from step to step, so the order of commands
 * matters.
 */
#include "support/play.h"

namespace pellix {
namespace {

class Level4 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level4", line); }
    /// The slot on which the item's icon stands.
    int slotOf(int item) {
        // The item's icon must already stand on a slot, since a match is the loop's only way out.
        // Only the x coordinates are compared.
        int slot = 1;
        while (play.get(numbered("pos", slot)).x() != play.get(numbered("inventorybox1.obj", item)).x()) {
            ++slot;
        }
        return slot;
    }

    Play play;
};

TEST_F(Level4, AMatchWithoutItsClueOnlyAsksForAnInterstitial) {
    playTo("# The tracks");
    play.run("tap hit2; tap pzhit2; turn f2 3; turn f3 2; wait 500; expect view z4; expect interstitials 1");
    // Three taps bring f1 round to the match again, which asks for a second interstitial; the n
    // and s locks below add one each, which makes 4.
    play.run("tap f1; tap f1; tap f1; wait 500; expect view z4; expect interstitials 2; tap backbtn");
    play.run("tap hit5; tap pzhit3; turn n1 4; turn n2 5; turn n3 8; turn n4 9; wait 500; expect view z13");
    play.run("tap backbtn; tap hit5; tap pzhit2; turn s1 2; turn s3 3; wait 500; expect view z12");
    play.run("expect interstitials 4");
}

TEST_F(Level4, ALockOpensEvenIfItIsTurnedOnOrLeftAfterItsMatch) {
    playTo("turn f3 2");
    // The match is broken and the view left before the opening is due, yet within 200 ms the lock
    // opens and takes the player to z3.
    play.run("turn f3 2; tap f1; tap backbtn; expect view bg1; wait 200; expect view z3; tap stobj1");
    EXPECT_FALSE(play.canTap("pzhit2"));
}

TEST_F(Level4, TheEyeHoldsThePlayerWhileItOpensAndDrawsBackOnce) {
    playTo("tap eyehit1");
    play.run("tap eyehit1; wait 399");
    EXPECT_FALSE(play.canTap("backbtn"));
    play.run("wait 1; tap stobj3; expect view z9; tap backbtn; tap e1hit");
    EXPECT_FALSE(play.canTap("eyehit1"));
    play.run("tap stobj8; expect view z8; tap backbtn; tap backbtn; tap hit2; tap dwhit1; tap stobj7; expect view z3");
}

TEST_F(Level4, TheGlassEyeWaitsForTheCard) {
    playTo("# The card");
    play.run("tap hit4; tap deyehit; tap e1hit; tap obj8; tap eyehit1; wait 200; expect view z9; expect held 8 3 7");
    EXPECT_FALSE(play.get("obj8").glow());
    play.run("tap backbtn; tap e2hit");
    EXPECT_FALSE(play.canTap("stobj5"));
}

TEST_F(Level4, TheGapOfTheEyeAndTheCardStaysUntilTheNextItem) {
    playTo("tap stobj5");
    // Item 7 keeps slot 3 after the two items before it are spent. Taking item 5 closes the gap: 5
    // goes to slot 1 and 7 moves up to slot 2.
    EXPECT_EQ(slotOf(7), 3);
    play.run("tap stobj5");
    EXPECT_EQ(slotOf(5), 1);
    EXPECT_EQ(slotOf(7), 2);
}

TEST_F(Level4, ASecondMatchOfTheAntlerLockFreesNoOtherSlot) {
    playTo("turn s3 3");
    // The three taps on s1 repeat the match while the first one is still opening the lock. A
    // second release would free a further slot and upset the order 7, 2.
    play.run("turn s3 3; wait 50; tap s1; tap s1; tap s1; wait 200; expect view z11; expect held 7 2");
    EXPECT_EQ(slotOf(2), 2);
    play.run("tap backbtn; tap stobj4; expect view bg1; expect held 7 2 4");
}

TEST_F(Level4, TheMatchboxLeavesOnlyOnceItsMatchIsTakenAndStaysGone) {
    playTo("tap stobj9");
    play.run("tap close3; wait 500; expect held 7 2 4");
    EXPECT_EQ(play.get("inventorybox1.obj2").frame(), 4);
    // Item 2 leaves only at the close that follows taking its match, and the extra close3 must not
    // remove anything more.
    play.run("tap obj2; wait 500; tap stobj9; tap close3; tap close3; expect held 7 4 9");
    EXPECT_FALSE(play.get("inventorybox1.obj2").shown());
}

TEST_F(Level4, TheRangeFinishesItsStepsBehindThePlayersBack) {
    playTo("tap onhit");
    play.run("tap onhit; tap backbtn; wait 100");
    EXPECT_EQ(play.get("stove").frame(), 4);
    play.run("tap hit2; tap obj7; tap waterhit; tap backbtn; wait 100");
    EXPECT_EQ(play.get("stove").frame(), 6);
    play.skipTo("level4", "# The fish");
    playTo();
}

TEST_F(Level4, AFishCountsOnlyAfterTheSteamAndThenStaysPut) {
    playTo("# The range");
    play.run("tap hit7; tap fish2; turn fsh2 2; wait 100");
    EXPECT_FALSE(play.isSet("t2"));
    EXPECT_FALSE(play.get("clamp1").visible());  // not even the first plate is ticked before the steam
    play.run("tap backbtn; tap backbtn");
    playTo("turn fsh2 2");
    play.run("turn fsh2 2");
    EXPECT_TRUE(play.get("fsh2").glow());
    EXPECT_FALSE(play.canTap("fsh2"));
    play.run("tap backbtn");
    EXPECT_FALSE(play.canTap("fish2"));
    EXPECT_TRUE(play.get("clamp1").visible());
}

TEST_F(Level4, TheDiscsAndTheKeyCanBeComeBackFor) {
    playTo("# The discs");
    play.run("tap backbtn; tap hit8; tap zhit; turn j1 1; turn j2 1; turn j3 1; wait 100; tap backbtn; tap hit7");
    play.run("expect view z21");
    EXPECT_TRUE(play.canTap("stobj6"));
    play.run("tap backbtn; tap hit8; tap stobj6; expect held 6");
    EXPECT_FALSE(play.canTap("zhit"));
}

TEST_F(Level4, GoingBackFromTheUnlockedDoorStillEndsTheLevel) {
    playTo("tap doorhit");
    play.run("tap doorhit; tap backbtn; wait 400; expect view bg1");
    EXPECT_EQ(play.get("finaldoor").frame(), 6);
    EXPECT_THAT(play.controls(), testing::IsEmpty());
    // The level's end lasts 2800 ms from here: addlevel still stands at 2799 and levelpage follows
    // one millisecond later.
    play.run("wait 2799; expect page addlevel; wait 1; expect page levelpage");
    EXPECT_GT(play.game.shell.scores().gameScore(4), 0);
}

}  // namespace
}  // namespace pellix
