#include "shell/scoreboard.h"

#include <gtest/gtest.h>

#include "host/desktop/file_storage.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

class ScoreboardTest : public testing::Test {
protected:
    Scoreboard restart() const { return Scoreboard(Store(std::make_unique<FileStorage>(folder.path, "Pellix"))); }

    static void play(Scoreboard& scores, int level, int seconds) {
        for (; seconds > 0; --seconds) {
            scores.timerFunc(level);
        }
    }
    static void finish(Scoreboard& scores, int level, int seconds) {
        play(scores, level, seconds);
        scores.scoreFunc(level);
        scores.incFunc(level);
    }

    TempFolder folder;
};

TEST_F(ScoreboardTest, TheFirstResultOfALevelStaysForGood) {
    Scoreboard scores = restart();
    EXPECT_EQ(scores.overallTime(), "00:00");
    finish(scores, 7, 425);
    finish(scores, 7, 100);
    Scoreboard restarted = restart();
    for (const Scoreboard* board : {&scores, &restarted}) {
        EXPECT_EQ(board->gameScore(7), 11764);
        EXPECT_EQ(board->overallTime(), "07:05");
    }
}

TEST_F(ScoreboardTest, AnAbandonedLevelCountsOnButIsNotStored) {
    Scoreboard scores = restart();
    play(scores, 3, 100);
    finish(scores, 1, 500);
    EXPECT_EQ(restart().timeCount(3), 0);
    finish(scores, 3, 400);
    EXPECT_EQ(restart().gameScore(3), 10000);
}

TEST_F(ScoreboardTest, StoredValuesThatNoPlayCouldHaveWrittenCountAsAbsent) {
    for (const std::string value : {"\"12\"", "-1", "1.5", "2147483648", "1e300", "null", "true", "[3]"}) {
        const std::string time = "\"timeCount1\": " + value;
        const std::string score = "\"gameScore1\": " + value;
        folder.write("Pellix.json", std::string("{").append(time).append(",").append(score).append("}"));
        Scoreboard scores = restart();
        finish(scores, 1, 100);
        EXPECT_EQ(restart().gameScore(1), 50000) << value;
    }
}

TEST_F(ScoreboardTest, NothingOverflows) {
    folder.write("Pellix.json", R"({"timeCount1": 2147483647, "timeCount2": 2147483647,
                                    "gameScore1": 2147483647, "gameScore2": 2147483647})");
    Scoreboard scores = restart();
    scores.timerFunc(1);
    EXPECT_EQ(scores.overallScore(), 4294967294);
    EXPECT_EQ(scores.overallTime(), "71582788:14");
}

TEST_F(ScoreboardTest, TheCountOfOpenLevelsIsHeldToItsRangeAndRisesWithEachEnd) {
    for (const auto& [stored, open] : {std::pair{"0", 1}, {"-2", 8}, {"99", 8}, {"\"x\"", 8}, {"3", 3}}) {
        folder.write("Pellix.json", std::string("{\"selectCnt\": ") + stored + '}');
        EXPECT_EQ(restart().selectCnt(), open) << stored;
    }
    Scoreboard scores = restart();
    finish(scores, 1, 10);
    EXPECT_EQ(restart().selectCnt(), 3);
    finish(scores, 3, 10);
    EXPECT_EQ(restart().selectCnt(), 4);
}

}  // namespace
}  // namespace pellix
