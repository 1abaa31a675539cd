/*
 * Plays level 5 off its walkthrough, with codes entered before their clues, views left at once and
 * items used on the wrong panel. playTo runs the walkthrough up to a line, and skipTo passes over
 * lines that a test has already played by hand, so that a closing playTo proves the level can
 * still be finished.
 */
#include "support/play.h"

namespace pellix {
namespace {

class Level5 : public testing::Test {
protected:
    void playTo(const std::string& line = "") { play.follow("level5", line); }
    void skipTo(const std::string& line) { play.skipTo("level5", line); }
    // Leaving a view takes 100 ms; without the wait the next command would still meet the old
    // view.
    void back() { play.run("tap back_btn; wait 100"); }

    Play play;
};

TEST_F(Level5, GoingBackAtOnceAfterEachReceptacleStillLetsTheCabinetOpen) {
    playTo("# The lamp");
    for (const char* use : {"tap blue.hit1; tap obj6; tap s1", "tap yellow.hit2; tap obj7; tap s2"}) {
        play.run(use);
        back();
    }
    play.run("tap red.hit3; tap obj5; tap s3; tap back_btn; wait 100; tap red.hit3; wait 200");
    EXPECT_EQ(play.get("s3").frame(), 3);
    back();
    EXPECT_EQ(play.get("blue.s1").frame(), 3);
    back();
    skipTo("# The cabinet");
    playTo();
}

TEST_F(Level5, AColourPanelTakesOnlyItsOwnGlassAndOpensAlone) {
    playTo("# The colour board");
    // Item 1 is tried on blue and red first, and the list of six held items shows that neither
    // took it.
    play.run("tap hit8; tap obj1; tap blue; tap red; expect held 1 5 7 6 2 3; tap yellow; wait 1200");
    // Blue is tapped in the last millisecond of leaving, and the opening wins: the view is still
    // s13 after 1199 ms, with the other controls dead until 1200.
    play.run("tap obj2; tap back_btn; wait 99; tap blue; wait 1199; expect view s13");
    for (const char* control : {"yellow.hit2", "red", "obj3", "back_btn"}) {
        EXPECT_FALSE(play.canTap(control)) << control;
    }
    play.run("wait 1");
    skipTo("tap obj3");
    playTo();
}

TEST_F(Level5, TheRightCodesCountOnlyOnceTheirCluesHaveBeenSeen) {
    playTo("# The matches");
    play.run("tap hit6; tap hits3; wait 300; turn lev4_puz3.s1 3; turn lev4_puz3.s3 2; wait 100; expect view s11");
    back();
    back();
    play.run("tap hit2; tap hits2; wait 300; turn lev4_puz1.s1 2; turn lev4_puz1.s2 3; wait 100; expect view s5");
    back();
    back();

    playTo("tap obj9");
    skipTo("wait 300");
    playTo("tap object2");
    EXPECT_FALSE(play.isSet("ph6"));
    // The code was already right before the clue was read, so s1 is moved off and turned back to 5
    // to make the match count.
    play.run("tap obj9; tap close1; tap obj1; tap lev4_puz2.s1; turn lev4_puz2.s1 5; wait 100; expect held 1 5 7 6");

    playTo("tap red.hit3");
    back();
    play.run("tap hit9; tap hits5; wait 300; turn lev4_puz6.s2 2; turn lev4_puz6.s3 3; wait 100; expect view s18");
}

TEST_F(Level5, TheSketchIsSpentEvenWhileItsPanelIsOpen) {
    playTo("turn lev4_puz2.s16");
    play.run("turn lev4_puz2.s16 5; tap obj9; wait 100; tap close1; tap object2; expect held 1 5 7 6 2");
    EXPECT_FALSE(play.get("obj9").shown());
}

TEST_F(Level5, ThePaintBoxOpensBehindThePlayersBack) {
    // A line can be named by its beginning alone, as here, where the full command goes on with the
    // dial and its number.
    playTo("turn lev4_puz4");
    play.run("tap back_btn; wait 50; turn lev4_puz4.s1 6; wait 100; tap hit7; wait 300");
    // The dial is turned 50 ms into the 100 ms of leaving and still counts, so the box opens while
    // the player is back at pg1.
    play.run("tap back_btn; wait 50; turn lev4_puz5.s1 6; wait 400; expect view pg1");
    EXPECT_EQ(play.get("box").frame(), 4);
    play.run("tap hit7; tap object3");
}

TEST_F(Level5, TheDoorCornerLeadsToViewsThatReturnToTheMainView) {
    playTo("# The matches");
    for (const char* way :
         {"hits7; expect view s12", "hits8; expect view s13", "hits9; expect view s17", "hits10; expect view s7"}) {
        play.run(std::string("tap hit10; tap ") + way + "; tap back_btn; wait 100; expect view pg1");
    }
    play.run("tap hit10; tap hits6; tap door_mc.hit; tap back_btn; wait 100; expect view s21");
}

}  // namespace
}  // namespace pellix
