#include "host/desktop/painter.h"

#include <gtest/gtest.h>

#include "support/play.h"

namespace pellix {
namespace {

/// Brings a stretched picture of `before` up to `after` as the window does, and says whether it came out as `after`
/// painted anew.
bool repaintsLikeANewPicture(const DrawList& before, const DrawList& after) {
    Painter painter(gamePackage());
    const Surface shown(1024, 768);
    painter.paint(before, shown, {{{0, 0, 1024, 768}}});
    painter.paint(after, shown, repaints(before, after, {1024, 768}));
    const Surface fresh(1024, 768);
    painter.paint(after, fresh, {{{0, 0, 1024, 768}}});
    for (int y = 0; y < shown.height(); ++y) {
        if (!std::ranges::equal(shown.row(y), fresh.row(y))) {
            return false;
        }
    }
    return true;
}

TEST(Painter, WhatIsDrawnOverTheShownPictureMatchesItPaintedAnew) {
    Play play;
    play.follow("level1", "tap obj1");
    // An examine panel comes up under the strip and the options button, and its item is selected.
    const DrawList room = play.game.stage.drawList();
    play.run("tap obj1");
    const DrawList panel = play.game.stage.drawList();
    const auto overdrawn = [](const Repaint& area) { return area.from > 0; };
    EXPECT_TRUE(std::ranges::any_of(repaints(room, panel, {1024, 768}), overdrawn));
    EXPECT_TRUE(repaintsLikeANewPicture(room, panel));
    play.run("wait 500; tap bouch_mc");
    EXPECT_TRUE(repaintsLikeANewPicture(panel, play.game.stage.drawList()));
}

}  // namespace
}  // namespace pellix
