/*
 * Plays level 7 off its walkthrough and checks that wrong items, early codes and closed panels
 * neither lose an item nor block the way to the end. Each test follows the walkthrough to a line
 * and continues by hand, with waits that stop one millisecond short of an event and then let it
 * happen. Item icons are checked along with the held list, because an icon's frame records what
 * was done to the item in its panel.
 */
#include "support/play.h"

namespace pellix {
namespace {

class Level7 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level7", line); }

    Play play;
};

TEST_F(Level7, AWrongItemOnlyEndsTheSelection) {
    playTo("# The match");
    play.run("tap hit5; tap obj2");
    EXPECT_TRUE(play.get("obj2").glow());
    play.run("tap hitobj3; expect held 1 2 3; expect interstitials 0");
    EXPECT_FALSE(play.get("obj2").glow());
    EXPECT_EQ(play.get("door").frame(), 1);
}

TEST_F(Level7, TheBottleKeepsItsStateAndLeavesOnlyOnceTheMatchIsTaken) {
    playTo("tap obj3");
    EXPECT_FALSE(play.canTap("options"));
    play.run("tap close1; wait 1000");
    EXPECT_EQ(play.get("obj1").frame(), 2);
    EXPECT_TRUE(play.canTap("options"));

    // Using item 3 on the bottle takes 600 ms, during which the panel cannot be closed.
    play.run("tap obj1; wait 1000; tap obj3; tap hitobj1; wait 599");
    EXPECT_FALSE(play.canTap("close1"));
    play.run("wait 1");
    EXPECT_FALSE(play.canTap("bottle"));
    play.run("tap close1; wait 1000; expect held 1 2");
    EXPECT_EQ(play.get("obj1").frame(), 5);
    // Item 1 outlasts the taking of object4 and goes only when the panel closes: 1 2 4 becomes 2
    // 4.
    play.run("tap obj1; wait 1000; tap object4; expect held 1 2 4; tap close1; expect held 2 4");
}

TEST_F(Level7, TheDoorHoldsThePokerAndThePlayerUntilTheMalletHasStruck) {
    playTo("# The door");
    // Item 5 is in use in the door but still counts as held; it cannot be picked again, nor the
    // view left, until item 2 has been used on hitobj4.
    play.run("tap hit5; tap obj5; tap hitobj3; expect held 2 5");
    EXPECT_FALSE(play.canTap("obj5"));
    EXPECT_FALSE(play.canTap("backbtn"));
    play.run("tap obj2; tap hitobj4; wait 900; expect held 5");
    EXPECT_TRUE(play.canTap("obj5"));
    play.run("tap backbtn");
    EXPECT_FALSE(play.canTap("hit5"));
}

TEST_F(Level7, WithoutTheMalletThePlayerCanLeaveTheDoorAndFetchIt) {
    playTo("tap object2");
    play.run("tap backbtn; tap hit3; tap object3; tap backbtn; tap obj1; wait 1000; tap bottle; tap obj3");
    play.run("tap hitobj1; wait 600; tap object4; tap close1; wait 1000");
    play.skipTo("level7", "# The brazier");
    playTo("tap obj2");
    // The walkthrough stopped before picking item 2, so once the item has been fetched and the
    // door reopened it can go on from that same line.
    play.run("tap backbtn; tap hit2; tap object2; tap backbtn; tap hit5");
    playTo();
}

TEST_F(Level7, TheDarkLeavesOnlyTheLampAndTheWayBack) {
    playTo("# The lamp");
    for (int hotspot = 1; hotspot <= 8; ++hotspot) {
        EXPECT_EQ(play.canTap(numbered("hitj", hotspot)), hotspot == 1) << hotspot;
    }
    EXPECT_TRUE(play.canTap("backbtn"));
}

TEST_F(Level7, LocksWaitForTheirCluesAndThePictureForItsTile) {
    playTo("# The scroll");
    // The tap comes 1 ms before the dials respond, so z1 must still show its first frame.
    play.run("tap hitj6; tap hita4; wait 299; tap z1");
    EXPECT_EQ(play.get("z1").frame(), 1);
    play.run("wait 1; turn z1 2; turn z3 3; wait 2000; expect view s13; tap backbtn; tap backbtn");
    play.run("tap hitj7; tap hita5");
    EXPECT_FALSE(play.canTap("puzzlefswap.s1"));
}

TEST_F(Level7, LeavingTheBirdLockAfterTheSolveStillGivesTheTile) {
    playTo("turn z3 3");
    play.run("turn z3 3");
    EXPECT_EQ(play.get("r3").frame(), 10);
    // The release is due 1000 ms after the match, and leaving after 400 does not stop it: 400 and
    // 599 leave one millisecond to go.
    play.run("wait 400; tap backbtn; expect view s12; wait 599");
    EXPECT_FALSE(play.isSet("opentarget"));
    play.run("wait 1; tap object10; expect held 10; tap backbtn; expect view s1");
    EXPECT_FALSE(play.get("object10").shown());
}

TEST_F(Level7, AClueItemSpentWhileItsPanelIsOpenStaysGone) {
    playTo("turn z3 3");
    play.run("turn z3 3; tap obj9; wait 1000; expect held; tap close2; wait 1000");
    EXPECT_FALSE(play.get("obj9").shown());
    play.run("tap object10");
}

TEST_F(Level7, TheEndStopsTheClockAndShowsTheBanner) {
    playTo("expect view s18");
    EXPECT_THAT(play.controls(), testing::IsEmpty());
    play.run("wait 400");
    const int seconds = play.game.shell.scores().timeCount(7);
    EXPECT_EQ(play.game.shell.scores().gameScore(7), 5'000'000 / seconds);
    play.run("wait 1000");
    const Rect banner = play.get("levelCompleted").bounds();
    // The intersection equals the banner only if the whole banner lies on the stage.
    EXPECT_EQ(banner & stageRect, banner);
    play.run("wait 1799; expect page addlevel; wait 1; expect page levelpage");
    // The seconds read 400 ms into the end must not have grown by the time the level page is back.
    EXPECT_EQ(play.game.shell.scores().timeCount(7), seconds);
}

}  // namespace
}  // namespace pellix
