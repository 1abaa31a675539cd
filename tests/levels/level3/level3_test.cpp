/*
 * Tests level 3 by its script and by direct drags on the three dials of the tree, each with three
 * pointers. drag() works out where a finger must end for a bearing, set() does so for all the
 * pointers of a dial, and the flag named in Dial tells whether the dial has been accepted. Helpers
 * take the game as an argument because one test plays a new one for each order of the dials.
 */
#include "support/play.h"

namespace pellix {
namespace {

/// A dial of the tree: the hotspot in "s2" that leads to it, its clip, and where it has to point.
struct Dial {
    std::string hotspot;
    std::string face;
    // Degrees grow clockwise from the right, so -30 points up and to the right.
    double bearing;
    std::string result;
};
const Dial leftDial{"hits2", "lev2_puz2", 150, "ph7"};
const Dial topDial{"hits3", "lev2_puz3", -30, "ph8"};
const Dial rightDial{"hits4", "lev2_puz4", 60, "ph9"};

class Level3 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level3", line); }

    /// Drags the topmost of the pointers that lie where that one does, to so many degrees clockwise from the right.
    static void drag(Play& game, const Dial& dial, int number, double bearing) {
        const Clip& pointer = game.get(dial.face + numbered(".s", number) + "_mc");
        const Point to = Transform::of(pointer.toStage()(Point{}), 1, bearing)(Point{300, 0});
        // The press is given in the pointer's own coordinates and turned into stage ones, so it
        // lands on the same part of the pointer at whatever angle it stands.
        game.game.stage.press(pointer.toStage()(Point{-10, -120}));
        game.game.stage.move(to);
        game.game.stage.release(to);
    }

    static void set(Play& game, const Dial& dial, double error = 0) {
        for (const int number : {1, 2, 3}) {
            drag(game, dial, number, dial.bearing + error);
        }
    }

    Play play;
};

TEST_F(Level3, TheDialsGiveTheLeafKeyInAnyOrder) {
    const std::array dials{leftDial, topDial, rightDial};
    // next_permutation reaches all six orders just when it starts from the sorted one.
    std::array<std::size_t, 3> order{0, 1, 2};
    do {
        Play game;
        game.follow("level3", "# The four clocks");
        game.run("tap hit1");
        for (const std::size_t index : order) {
            EXPECT_FALSE(game.isSet("ph10"));
            game.run("tap " + dials.at(index).hotspot);
            set(game, dials.at(index));
            // After the last dial the level itself has to return to s2, so there the test only
            // waits and does not tap back_btn.
            game.run(index == order.back() ? "wait 300" : "wait 300; tap back_btn; wait 100");
        }
        game.run("expect view s2; tap hits3; tap object13; expect held 13; expect interstitials 0");
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Level3, APointerCountsWithinTwelveDegreesWhileItStaysThere) {
    playTo("# The four clocks");
    play.run("tap hit1");
    for (const Dial& dial : {leftDial, topDial, rightDial}) {
        play.run("tap " + dial.hotspot);
        // Pointers 1 and 2 stand on the two edges of the allowed range: on the left dial, set for
        // 150, these are 138 and 162. The third then fails at 330, 163 and 137.
        drag(play, dial, 1, dial.bearing - 12);
        drag(play, dial, 2, dial.bearing + 12);
        for (const double error : {180, 13, -13}) {
            drag(play, dial, 3, dial.bearing + error);
            play.run("wait 300");
            EXPECT_FALSE(play.isSet(dial.result)) << error;
        }
        // Pointer 2 was right before and is now turned away, so the third coming right must not
        // complete the dial. Turning 2 back does.
        drag(play, dial, 2, dial.bearing + 90);
        drag(play, dial, 3, dial.bearing - 12);
        play.run("wait 300");
        EXPECT_FALSE(play.isSet(dial.result));
        drag(play, dial, 2, dial.bearing + 12);
        play.run("tap back_btn; wait 300");  // the result does not need its view
        EXPECT_TRUE(play.isSet(dial.result));
    }
    play.run("tap hits3; tap object13");
}

TEST_F(Level3, ADialSetBeforeTheScreenIsSeenStandsStillAndStartsAnew) {
    playTo("# The screen");
    play.run("tap hit1; tap hits2");
    set(play, leftDial);
    play.run("wait 300");
    EXPECT_FALSE(play.isSet("ph7"));
    // The right bearings without the clue give no result, but they still freeze the pointers.
    // Leaving the view frees them, or the script could not set this dial again.
    EXPECT_FALSE(play.get("lev2_puz2.s3_mc").answers(Touch::press));
    play.run("tap back_btn; wait 100; tap back_btn; wait 100");
    playTo();
}

TEST_F(Level3, TheTableLockWaitsForAllFourClocks) {
    playTo("tap hit5");
    // A tap 299 ms after the view opens is ignored; from 300 on the lock answers. The right
    // combination then does nothing for a whole second, because the four clocks have not all been
    // seen to yet.
    play.run("tap hit7; tap hits9; wait 299; tap s1");
    EXPECT_EQ(play.get("s1").frame(), 1);
    play.run("wait 1; turn s1 2; turn s2 2; turn s3 4; wait 1000; expect view s15; expect interstitials 0");
    play.run("tap back_btn; wait 100; tap back_btn; wait 100");
    playTo("turn s3 4");
    // The last turn comes 50 ms into a step back that takes 100. The lock still pays out, and the
    // player ends in s14 with object4 within reach.
    play.run("tap back_btn; wait 50; turn s3 4; expect interstitials 1; wait 100; expect view s14; tap object4");
    EXPECT_FALSE(play.canTap("hits9"));
}

TEST_F(Level3, AUseCallsOffTheStepBackAndHoldsThePlayerUntilItIsDone) {
    playTo("tap self_mc");
    // The use begins 1 ms before the step back would be done and calls it off, so the view is
    // still s18 at 599 ms. Until the use ends at 600 the back button cannot be tapped either.
    play.run("tap back_btn; wait 99; tap self_mc; wait 599; expect view s18");
    EXPECT_FALSE(play.canTap("back_btn"));
    play.run("wait 1");
    play.skipTo("level3", "expect view s17");

    playTo("tap _mc");
    play.run("tap back_btn; wait 99; tap _mc; wait 599; expect view s16");
    EXPECT_FALSE(play.canTap("back_btn"));
    play.run("wait 1");
    play.skipTo("level3", "tap object5");
    playTo();
}

TEST_F(Level3, TheMusicalBoxTakesItsPartsInOrderAndKeepsThemWhileClosed) {
    playTo("# The musical box");
    // Neither try gets a part in: item 2 was chosen before the box was opened, and item 3 does not
    // belong in the first place. The strip is therefore unchanged.
    play.run("tap obj2; tap obj1; tap content.hit1; tap obj3; tap content.hit1; expect held 1 4 2 3 8");
    play.run("tap obj2; tap content.hit1; tap obj3; tap close1");
    EXPECT_EQ(play.get("obj1").frame(), 2);
    play.run("tap obj1; tap obj3; tap content.hit2; tap obj4; tap content.hit3; tap content.hit4");
    play.run("tap obj8; tap content.hit5; tap close1; wait 300; tap obj1; tap hitop; tap close1; expect held 1");
    EXPECT_EQ(play.get("obj1").frame(), 8);
    // The finished box stays held while its panel is open, even with object12 taken out, and
    // leaves the strip when the panel closes.
    play.run("tap obj1; tap object12; expect held 1 12; tap close1; expect held 12");
}

TEST_F(Level3, OnlyOnePanelOpensAndTheTinComesOpenBehindAClosedOne) {
    playTo("tap obj7");
    play.run("tap prev_inv; tap obj1");
    EXPECT_FALSE(play.get("panel1_mc").shown());
    // The panel is closed right after item 7 is used, so the 600 ms in which the tin opens pass
    // out of sight. Playing on to the end shows that its result was not lost.
    play.run("tap next_inv; tap obj7; tap hitj1; tap close3; wait 600; tap obj9");
    play.skipTo("level3", "tap prev_inv");
    playTo();
}

}  // namespace
}  // namespace pellix
