/*
 * Plays all levels from the walkthroughs, then compares the stored times and scores with a second
 * play on the same folder, and the totals on the score page with sums made here.
 */
#include "drive/whole_game.h"

#include "support/play.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

TEST(WholeGame, IsPlayedByTouchToTheTotalsAndFoundAgainAfterARestart) {
    const TempFolder store;
    Play play({.storeFolder = store.path, .seed = 2026});
    play.run("wait 2700");
    playAllLevels(play, walkthroughFolder(), [&](const std::string& command) { play.run(command); });
    play.run("expect page escapepage; tap nextbtnn; expect page scorepage");

    // The first play is still alive, so its results must already be in the folder by now.
    const Play restarted({.storeFolder = store.path});
    int score = 0;
    int seconds = 0;
    for (int level = 1; level <= levelCount; ++level) {
        const int time = play.game.shell.scores().timeCount(level);
        ASSERT_GT(time, 0) << level;
        seconds += time;
        // Divided per level, before adding: two times of 300 give 16666 + 16666 = 33332, not
        // 33333.
        score += 5'000'000 / time;
        EXPECT_EQ(restarted.game.shell.scores().timeCount(level), time) << level;
        EXPECT_EQ(restarted.game.shell.scores().gameScore(level), 5'000'000 / time) << level;
    }
    EXPECT_EQ(play.get("totalscore_mc").text(), std::to_string(score));
    const std::string shown = play.get("totaltime_mc").text();
    // Needs minutes of two digits: "12:34" gives 12 * 60 + 34 = 754.
    EXPECT_EQ(std::stoi(shown) * 60 + std::stoi(shown.substr(3)), seconds) << shown;

    play.run("tap Again_btn; expect page playPage; tap play_btn; tap levl1; expect view s1; expect held");
    EXPECT_EQ(play.host.loopsPlaying, 1);
}

}  // namespace
}  // namespace pellix
