/*
 * Checks how the scoreboard counts seconds, turns them into scores and keeps both in a JSON file.
 * Each test builds a scoreboard on a store in a temporary folder, plays seconds into it and ends
 * levels, then builds another scoreboard on the same folder to see what was really written.
 * Several tests write the file themselves first, to try values and sizes that play alone would not
 * produce.
 */
#include "shell/scoreboard.h"

#include <gtest/gtest.h>

#include "host/desktop/file_storage.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

class ScoreboardTest : public testing::Test {
protected:
    // Each call reads the folder afresh, so it sees only what has been stored, not what another
    // scoreboard holds in memory.
    Scoreboard restart() const { return Scoreboard(store()); }

    static void play(Scoreboard& scores, int level, int seconds) {
        // One call counts one second.
        for (; seconds > 0; --seconds) {
            scores.timerFunc(level);
        }
    }
    static void finish(Scoreboard& scores, int level, int seconds) {
        play(scores, level, seconds);
        scores.scoreFunc(level);
        scores.incFunc(level);
    }
    /// As level 1 ends: its seconds are stored first, then its score.
    static void finishLevel1(Scoreboard& scores, int seconds) {
        play(scores, 1, seconds);
        scores.incFunc(1);
        // With no further seconds to play this stores the score and then calls incFunc a second
        // time.
        finish(scores, 1, 0);
    }
    Store store() const { return Store(std::make_unique<FileStorage>(folder.path, "Pellix")); }
    // A store that cannot be read back is put aside under this name, so its absence shows that the
    // file was accepted.
    bool setAside() const { return std::filesystem::exists(folder.path / "Pellix.json.damaged1"); }

    TempFolder folder;
};

TEST_F(ScoreboardTest, TheFirstResultOfALevelStaysForGood) {
    Scoreboard scores = restart();
    EXPECT_EQ(scores.overallTime(), "00:00");
    finish(scores, 7, 425);
    finish(scores, 7, 100);
    Scoreboard restarted = restart();
    for (const Scoreboard* board : {&scores, &restarted}) {
        // 5,000,000 / 425 is 11764 with the fraction dropped, and 425 seconds are 7 minutes 5. The
        // later run of 100 seconds would have scored 50000 but changes nothing.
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
    // The 100 abandoned seconds and the 400 later ones make 500, and 5,000,000 / 500 = 10000.
    EXPECT_EQ(restart().gameScore(3), 10000);
}

TEST_F(ScoreboardTest, StoredValuesThatNoPlayCouldHaveWrittenCountAsAbsent) {
    // The number 2147483648 is one more than a 32-bit int holds; the largest that fits is accepted
    // in the next test.
    for (const std::string value : {"\"12\"", "-1", "1.5", "2147483648", "1e300", "null", "true", "[3]"}) {
        const std::string time = "\"timeCount1\": " + value;
        const std::string score = "\"gameScore1\": " + value;
        folder.write("Pellix.json", std::string("{").append(time).append(",").append(score).append("}"));
        Scoreboard scores = restart();
        finish(scores, 1, 100);
        // A first result stays for good, so 50000 can appear only if the stored time and score
        // were both taken as absent.
        EXPECT_EQ(restart().gameScore(1), 50000) << value;
    }
}

TEST_F(ScoreboardTest, NothingOverflows) {
    folder.write("Pellix.json", R"({"timeCount1": 2147483647, "timeCount2": 2147483647,
                                    "gameScore1": 2147483647, "gameScore2": 2147483647})");
    Scoreboard scores = restart();
    scores.timerFunc(1);
    // Twice 2147483647, so the sum needs more than 32 signed bits. As a time it is 71582788
    // minutes and 14 seconds, which also shows that the extra second was not added to a full
    // count.
    EXPECT_EQ(scores.overallScore(), 4294967294);
    EXPECT_EQ(scores.overallTime(), "71582788:14");
}

TEST_F(ScoreboardTest, TheCountOfOpenLevelsIsHeldToItsRangeAndRisesWithEachEnd) {
    for (const auto& [stored, open] : {std::pair{"0", 1}, {"-2", 8}, {"99", 8}, {"\"x\"", 8}, {"3", 3}}) {
        folder.write("Pellix.json", std::string("{\"selectCnt\": ") + stored + '}');
        EXPECT_EQ(restart().selectCnt(), open) << stored;
    }
    // Starts from the 3 that the last case stored. Ending level 1 must not lower it, and ending
    // level 3 raises it to 4.
    Scoreboard scores = restart();
    finish(scores, 1, 10);
    EXPECT_EQ(restart().selectCnt(), 3);
    finish(scores, 3, 10);
    EXPECT_EQ(restart().selectCnt(), 4);
}

TEST_F(ScoreboardTest, AStoreFilledToTheBrimByOthersKeepsEveryScoreThroughARestart) {
    // Level 2's result from an earlier run, then as many of others' short keys as the store may hold.
    std::string text = R"({"gameScore2":10000,"timeCount2":500)";
    int others = 0;
    // The extra 1 keeps room for the closing brace within 65,536 bytes. Every added entry has the
    // same 13 bytes, because the numbers stay at five digits.
    for (const std::string next = R"(,"k10000":123)"; text.size() + next.size() + 1 <= 65'536; ++others) {
        text += R"(,"k)" + std::to_string(10'000 + others) + R"(":123)";
    }
    folder.write("Pellix.json", text + '}');
    Scoreboard scores = restart();
    finishLevel1(scores, 100);

    const Scoreboard restarted = restart();
    EXPECT_FALSE(setAside());
    EXPECT_EQ(restarted.gameScore(1), 50000);
    EXPECT_EQ(restarted.timeCount(1), 100);
    EXPECT_EQ(restarted.gameScore(2), 10000);
    EXPECT_EQ(restarted.timeCount(2), 500);
    Store again = store();
    int kept = 0;
    for (int key = 0; key < others; ++key) {
        kept += again.get("k" + std::to_string(10'000 + key)) == 123 ? 1 : 0;
    }
    // Level 1's keys and the last line's end take 37 bytes where 5 were free: three of theirs, of 13 bytes each, go.
    EXPECT_EQ(kept, others - 3);
}

TEST_F(ScoreboardTest, WhatALevelsEndWritesIsReadBackAtTheNextStart) {
    std::string grows;  // a number that takes eight bytes once written again, as "100000.0"
    // The text has 63,999 bytes of numbers and commas, which fits; written again at eight bytes a
    // number it would be far beyond the limit.
    for (int number = 0; number < 16'000; ++number) {
        grows += (number == 0 ? "" : ",") + std::string("1e5");
    }
    // Together with the object around it this makes 16 levels of nesting.
    const std::string deepest = std::string(15, '[') + std::string(15, ']');
    for (const std::string& stored :
         {R"({"other":[)" + grows + "]}", R"({"timeCount3":[)" + grows + "]}", R"({"\u0000\"":)" + deepest + '}'}) {
        folder.write("Pellix.json", stored);
        Scoreboard scores = restart();
        finishLevel1(scores, 100);
        EXPECT_EQ(restart().gameScore(1), 50000) << stored.substr(0, 20);
        EXPECT_FALSE(setAside()) << stored.substr(0, 20);
        // Cleared so that a file set aside in one case does not fail the cases after it.
        std::filesystem::remove_all(folder.path / "Pellix.json.damaged1");
    }
}

}  // namespace
}  // namespace pellix
