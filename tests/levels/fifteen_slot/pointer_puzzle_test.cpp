/*
 * Checks a drag that a tap leaves open, so that the pointer follows the next finger wherever it
 * lands. The fixture arms a puzzle of its own on one pointer, and moveAndRelease() puts a finger
 * down at a fixed place and moves it to a bearing around the pointer's pivot. The rotation then
 * tells whether the drag was open, and the counter whether the result was accepted.
 */
#include "levels/fifteen_slot/pointer_puzzle.h"

#include "support/play.h"

namespace pellix {
namespace {

/// A puzzle whose drags stay open after a tap, on a dial of level 3 in the view where the level leaves it alone.
class OpenDrag : public testing::Test {
protected:
    OpenDrag() {
        play.follow("level3", "# The screen");
        play.run("tap hit1");
        PointerPuzzle{.pointers = {{"s1_mc", 95, "hit1"}},
                      .releaseNeedsMove = true,
                      .clue = [this] { return clueSeen; },
                      .watchFunc = [this] { ++results; }}
            .arm(play.get("lev2_puz2"), play.get("bgClip"));
    }

    Clip& hand() const { return play.get("lev2_puz2.s1_mc"); }

    void moveAndRelease(double bearing) {
        const Point to = Transform::of(hand().toStage()(Point{}), 1, bearing)(Point{200, 0});
        play.game.stage.press({700, 20});
        play.game.stage.move(to);
        play.game.stage.release(to);
        play.wait({});
    }

    Play play;
    bool clueSeen = false;
    int results = 0;
};

TEST_F(OpenDrag, IsNotLeftByACancelledTouch) {
    play.game.stage.press(play.reachable("lev2_puz2.s1_mc").point);
    play.game.stage.cancelTouch();
    const double rotation = hand().rotation();
    moveAndRelease(45);
    EXPECT_EQ(hand().rotation(), rotation);
}

TEST_F(OpenDrag, FollowsTheNextFingerAndCountsOnlyWithItsClue) {
    play.tap("lev2_puz2.s1_mc");
    EXPECT_FALSE(hand().answers(Touch::press));
    moveAndRelease(150.4);
    // The bearing of 150.4 counts as 150 whole degrees. With the pointer's offset of 95 that makes
    // 245, which reads as -115, the same direction.
    EXPECT_EQ(hand().rotation(), 150 + 95 - 360);

    clueSeen = true;
    play.tap("lev2_puz2.s1_mc");
    EXPECT_EQ(results, 0);
    moveAndRelease(150);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(hand().answers(Touch::press));
}

TEST_F(OpenDrag, EndsWithItsView) {
    // With the clue given, a count of 0 at the end can be put down to the closed view alone.
    clueSeen = true;
    play.run("tap lev2_puz2.s1_mc; tap back_btn; wait 100");
    const double rotation = hand().rotation();
    moveAndRelease(150);
    EXPECT_EQ(hand().rotation(), rotation);
    EXPECT_EQ(results, 0);
}

}  // namespace
}  // namespace pellix
