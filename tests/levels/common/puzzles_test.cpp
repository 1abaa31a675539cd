/*
 * Tries the dial lock and the swap puzzle on a small made-up layout, without a game scene. Presses
 * change the pieces' frames, which are read back as one three-digit number, and two counters
 * record the callbacks. Time passes when a test advances the stage, so a delay can be checked to
 * the millisecond.
 */
#include <gtest/gtest.h>

#include "levels/common/dial_lock.h"
#include "levels/common/swap_puzzle.h"
#include "stage/stage.h"
#include "support/layouts.h"

namespace pellix {
namespace {

/// Three pieces of three states on frame 1, and nothing on frame 2.
class Puzzle : public testing::Test {
protected:
    void press(std::initializer_list<int> pieces) {
        for (const int piece : pieces) {
            stage.press({piece * 100.0 + 50, 50});
            stage.release({});
        }
    }
    int states() const { return level["p1"].frame() * 100 + level["p2"].frame() * 10 + level["p3"].frame(); }

    ClipLayout layout{
        .frameCount = 2,
        .parts = {child(square("p1", {100, 0}, 3), frameBit(1)), child(square("p2", {200, 0}, 3), frameBit(1)),
                  child(square("p3", {300, 0}, 3), frameBit(1))}};
    Stage stage{layout};
    Clip& level = stage.root();
    int matches = 0;
    int solves = 0;
    Action onMatch = [this] { ++matches; };
    Action onSolved = [this] { ++solves; };
};

TEST_F(Puzzle, ADialLockCountsOnlyATouchMadeWithTheClueAndThenFreezes) {
    bool clue = false;
    DialLock{.pieces = "p",
             .states = 3,
             .target = {2, 1, 1},
             .clue = [&] { return clue; },
             .onMatch = onMatch,
             .delay = 300ms,
             .onSolved = onSolved}
        .arm(level, level);
    press({1});
    clue = true;
    stage.advance(1s);
    press({3, 3});
    EXPECT_EQ(matches, 0);
    // The pieces stand at 2, 1, 3. The first press takes piece 3 round to 1 and completes 2, 1, 1,
    // this time with the clue; the press on piece 2 already meets a frozen lock.
    press({3, 2});
    EXPECT_EQ(states(), 211);
    EXPECT_EQ(matches, 1);
    press({1, 2});
    EXPECT_EQ(states(), 211);
    EXPECT_EQ(matches, 1);

    level.show(2);
    stage.advance(299ms);
    EXPECT_EQ(solves, 0);
    stage.advance(1ms);
    EXPECT_EQ(solves, 1);
}

TEST_F(Puzzle, ASwapPuzzleExchangesPairsAndFreezesOnceInOrder) {
    SwapPuzzle{.tiles = "p", .start = {2, 3, 1}, .onMatch = onMatch, .onSolved = onSolved}.arm(level, level);
    // Pressing piece 2 twice takes the choice back, so piece 1 is a first choice again and nothing
    // has moved. Piece 3 then completes the pair, and 231 becomes 132.
    press({2, 2, 1});
    EXPECT_EQ(states(), 231);
    press({3});
    EXPECT_EQ(states(), 132);
    press({2, 3, 1, 2});
    stage.advance({});
    EXPECT_EQ(states(), 123);
    EXPECT_EQ(std::pair(matches, solves), std::pair(1, 1));
}

}  // namespace
}  // namespace pellix
