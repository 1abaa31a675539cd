#include "levels/common/level_end.h"
#include "shell/settings.h"
#include "support/play.h"
#include "support/temp_folder.h"

namespace pellix {
namespace {

/// Stands in for level 7 on its scene: ends by itself after ten seconds and leads to the game-complete page.
class TenSecondLevel : public Playable {
public:
    TenSecondLevel(Clip& scene, Shell& shell)
        : scene_(scene), shell_(shell), end_(scene, shell, {.nextPage = "escapepage"}) {}

    void start() override {
        shell_.coverOptions(false);
        shell_.startClock();
        // Half a second past the tenth tick, so the clock has counted exactly 10 when the end
        // begins.
        scene_.after(10'500ms, [this] { end_.run(); });
    }
    Progress progress() const override { return {}; }

private:
    Clip& scene_;
    Shell& shell_;
    LevelEnd end_;
};

LevelTable standIn() {
    return {{"level7", [](Clip& scene, Shell& shell) { return std::make_unique<TenSecondLevel>(scene, shell); }}};
}

class ShellTest : public testing::Test {
protected:
    void enterLevel() { play.follow("level7", "expect view bg1"); }
    void reachTotals() {
        enterLevel();
        // 10,500 ms of play and 2800 ms of level end.
        play.run("wait 13300; expect page escapepage; tap nextbtnn");
    }
    int seconds() const { return play.game.shell.scores().timeCount(7); }
    int music() const { return play.host.loopsPlaying; }
    std::string lastAsked() const { return play.host.asked.back(); }

    TempFolder store;
    Play play{{.storeFolder = store.path}, standIn()};
};

TEST_F(ShellTest, TheTitleComesAHundredTicksAndASecondAfterTheStart) {
    EXPECT_EQ(play.host.asked, std::vector<std::string>{"banner"});
    EXPECT_TRUE(play.host.awake);
    // A hundred ticks at sixty a second take 1666.7 ms, and one second more makes 2666.7: the page
    // is still missing at 2666 and there at 2667.
    play.run("wait 2666");
    EXPECT_EQ(play.page(), "");
    play.run("wait 1; expect page playPage");
    EXPECT_EQ(music(), 1);
    play.run("tap more_btn");
    EXPECT_EQ(lastAsked(), std::string("link ") + settings::makersPage);
    play.run("tap gameTile");
    EXPECT_EQ(lastAsked(), std::string("link ") + settings::tilePage);
}

TEST_F(ShellTest, TheLoadingScreenWaitsForThePackage) {
    play.host.progress = {40, 100};
    play.run("wait 10000");
    // The display has stood at 40, so it needs 60 more ticks, one second, and then the pause of
    // another second. The title is therefore due about 2000 ms on, between the two waits, and 995
    // of 1000 is enough for it.
    play.host.progress = {995, 1000};
    play.run("wait 1990");
    EXPECT_EQ(play.page(), "");
    play.run("wait 30; expect page playPage");
}

TEST_F(ShellTest, TheLevelStripSlidesOneStopAtATimeAndRemembersTheLast) {
    play.run("wait 2700; tap play_btn");
    EXPECT_FALSE(play.canTap("nextlevel"));
    // A slide lasts a second, and taps made during it are ignored, so only one stop is passed.
    // Despite its name prevlevel moves on towards the later levels.
    play.run("tap prevlevel; wait 100; tap prevlevel; tap nextlevel; wait 900");
    EXPECT_EQ(play.get("comlevel").position(), (Point{-1000, -24.9}));
    play.run(
        "tap prevlevel; wait 1000; tap prevlevel; wait 1000; tap levl7; tap options; wait 500; tap levelSelectBtn");
    EXPECT_EQ(play.get("comlevel").x(), -3000);
    EXPECT_FALSE(play.canTap("prevlevel"));
}

TEST_F(ShellTest, OnlyAsManyLevelsAreOpenAsTheStoreSays) {
    store.write("Pellix.json", R"({"selectCnt": 6})");
    // A second game, because the fixture's own was built before the file was written.
    Play limited({.storeFolder = store.path});
    limited.follow("level7", "tap levl7");
    limited.run("tap levl7; expect page levelpage");
    EXPECT_EQ(limited.get("levl7").frame(), 1);
}

TEST_F(ShellTest, TheOptionsPanelHoldsTheClockWhichNeverRunsTwiceOrOffItsPage) {
    enterLevel();
    // The clock has counted 1 when the panel opens at 1900 ms. The started second is dropped, so
    // after closing the next tick needs a full 1000 ms, and the doubled closeOp must not start a
    // second clock.
    play.run("wait 1900; tap options; wait 2000; tap walk_mc; tap closeOp; tap closeOp; wait 999");
    // The list counts from zero, so index 6 belongs to level 7.
    EXPECT_EQ(lastAsked(), std::string("link ") + settings::walkthroughVideos[6]);
    EXPECT_EQ(seconds(), 1);
    play.run("wait 1001");
    EXPECT_EQ(seconds(), 3);
    // A whole minute on the level page adds nothing to the 3 seconds.
    play.run("tap options; wait 500; tap closeOp; tap levelSelectBtn; wait 60000; expect page levelpage");
    EXPECT_EQ(seconds(), 3);
    play.run("tap levl7; wait 2000");
    EXPECT_EQ(seconds(), 5);
}

TEST_F(ShellTest, ALevelThatEndsUnderTheOptionsPanelFreezesNothingAndRestartsNoClock) {
    enterLevel();
    // The level ends at 10,500 ms, 100 ms before the panel is closed. The count stays at the 9
    // seconds reached when the panel opened, since closing it must not start the clock of a
    // finished level.
    play.run("wait 9000; tap options; wait 1600; tap closeOp; wait 2000");
    EXPECT_EQ(seconds(), 9);
    play.run("wait 700; tap nextbtnn; tap Again_btn; tap play_btn");
    EXPECT_EQ(play.get("comlevel").x(), 60);

    Play open({}, standIn());
    open.follow("level7", "expect view bg1");
    // Here the panel is never closed, and the next page must still respond.
    open.run("tap options; wait 13300; tap nextbtnn");
}

TEST_F(ShellTest, AtMostOneLoopPlaysAndMutingLasts) {
    enterLevel();
    // The rows run one after another in the same game, so each starts from the sound setting and
    // page that the one before left.
    const std::vector<std::pair<std::string, int>> steps{
        {"activate", 1},
        {"deactivate", 0},
        {"activate; activate", 1},
        {"tap options; wait 500; tap sound", 0},
        {"deactivate; activate; tap menuBtn", 0},
        {"tap play_btn; tap levl7; tap options; wait 500; tap sound", 1},
        {"wait 13300; expect page escapepage; deactivate", 1},
        {"tap nextbtnn; tap Again_btn", 1},
        {"deactivate", 0},
    };
    for (const auto& [commands, loops] : steps) {
        play.run(commands);
        EXPECT_EQ(music(), loops) << commands;
    }
}

TEST_F(ShellTest, TheBackKeyAsksFirstEvenDuringTheFadeAfterNo) {
    play.run("back; wait 2700; expect page playPage; tap no_btn; wait 700");
    EXPECT_FALSE(play.get("gamesClose_mc").shown());
    // The key is pressed again 300 ms into the fade, which must not go on to hide the question
    // that was just asked anew.
    play.run("back; tap no_btn; wait 300; back; wait 2000");
    EXPECT_EQ(play.get("gamesClose_mc").alpha(), 1);
    play.run("tap yes_btn");
    EXPECT_EQ(lastAsked(), "quit");
    EXPECT_EQ(music(), 0);
}

TEST_F(ShellTest, TheLastPagesShowTheTotalsAndEachAsksForAVideo) {
    reachTotals();
    EXPECT_EQ(play.get("totalscore_mc").text(), "500000");
    EXPECT_EQ(play.get("totaltime_mc").text(), "00:10");
    // A game built on the same folder shows that the score is in the file and not only in memory.
    EXPECT_EQ(Play({.storeFolder = store.path}).game.shell.scores().gameScore(7), 500000);
    EXPECT_EQ(play.host.advertsShown, 0);

    play.host.advertsReady = true;
    play.run("tap backbtnn");
    // The game-complete page, the totals and the return to the game-complete page have each asked
    // once; only the last request finds an advert ready.
    EXPECT_EQ(play.timesAsked("video"), 3);
    EXPECT_EQ(play.host.advertsShown, 1);
    EXPECT_FALSE(play.canTap("rate_mc"));
    play.run("wait 10; tap rate_mc");
    EXPECT_EQ(lastAsked(), std::string("link ") + settings::storePage);
}

TEST_F(ShellTest, TheGamesPanelScrollsToEveryLinkAndBackAndStaysClosed) {
    reachTotals();
    EXPECT_FALSE(play.canTap("down_mc"));
    play.run("tap link1");
    EXPECT_EQ(lastAsked(), std::string("link ") + settings::linkArray.front());
    // The panel opens at one end, where down_mc is dead, so the way out with up_mc has to come
    // first.
    for (const std::string arrow : {"up_mc", "down_mc"}) {
        for (int step = 0; step < 14; ++step) {
            play.run("tap " + arrow + "; wait 500");
        }
        EXPECT_FALSE(play.canTap(arrow));
        // The arrow just used is dead at its end of the list, and link17 can be reached only at
        // the far one.
        EXPECT_EQ(play.canTap("link17"), arrow == "up_mc");
    }
    play.run("tap up_mc; tap up_mc; wait 1000; tap link2; tap close_mc; wait 700");
    EXPECT_FALSE(play.canTap("close_mc"));
    // Leaving the totals page and returning must not open the panel again.
    play.run("tap backbtnn; tap nextbtnn");
    EXPECT_FALSE(play.canTap("close_mc"));
}

}  // namespace
}  // namespace pellix
