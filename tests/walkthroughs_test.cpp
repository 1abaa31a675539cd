/*
 * Plays each walkthrough as a test case of its own and, after each line that leaves the stage
 * settled, checks that the controls have room for a finger. Complaints gather in a set, so a run
 * goes on to its end and reports each distinct one once.
 */
#include "stage/hit_test.h"
#include "support/play.h"

namespace pellix {
namespace {

constexpr Rect advertBanner{336, 610, 728, 90};

// "hand12" gives "hand"; a name without digits is kept whole.
std::string familyOf(const Clip& clip) { return clip.name().substr(0, clip.name().find_first_of("0123456789")); }

/// Pointers turn about one axle, so they alone may lie on one another.
bool stealsCentre(const Clip* taker, const Clip& clip) {
    // Clips of one family that share a position are excused, as they turn about the same point.
    return taker != nullptr && taker != &clip && taker->parent() == clip.parent() &&
           familyOf(*taker) == familyOf(clip) && taker->position() != clip.position();
}

void checkFingerRoom(const Play& play, std::set<std::string>& complaints) {
    for (const Player::Control& control : play.controls()) {
        const Rect box = touchBox(*control.clip);
        const std::string name = control.clip->path() + " in " + play.progress().view;
        const Rect onStage = box & stageRect;
        // Only the part on the stage counts, with half a unit of tolerance.
        if (std::min(onStage.width, onStage.height) < fingerSize - 0.5) {
            complaints.insert(name + " is too small or hangs off the stage");
        }
        if (advertBanner.contains(box.centre())) {
            complaints.insert(name + " lies under the advert banner");
        }
        if (stealsCentre(clipAt(play.game.stage.root(), box.centre()), *control.clip)) {
            complaints.insert(name + " has lost its centre to a neighbour");
        }
    }
}

class Walkthrough : public testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, PlaysToItsEndWithRoomForFingers) {
    Play play;
    std::set<std::string> complaints;
    for (const std::string& line : walkthrough(GetParam())) {
        play.run(line);
        if (play.game.stage.settled()) {
            checkFingerRoom(play, complaints);
        }
    }
    EXPECT_NE(play.page(), "addlevel");
    EXPECT_THAT(complaints, testing::IsEmpty());
}

// The file's name becomes the test's name, so it may hold only characters that GoogleTest allows
// there.
INSTANTIATE_TEST_SUITE_P(, Walkthrough, testing::ValuesIn(walkthroughNames()), [](auto& it) { return it.param; });

}  // namespace
}  // namespace pellix
