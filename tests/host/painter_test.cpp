#include "host/desktop/painter.h"

#include <gtest/gtest.h>

#include "support/play.h"
#include "support/webp.h"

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

TEST(Painter, AListThatPaintsFarMoreThanAnyViewIsRefusedBeforeAnythingIsDecodedOrPainted) {
    const Package package(Package::pack({webpOf(4, 2)}, {}));
    Painter painter(package);
    const auto covering = [](std::size_t count) { return DrawList(count, Sprite{.picture = 0, .box = stageRect}); };
    const Surface shown(140, 70);
    const std::vector<Repaint> whole{{{0, 0, 140, 70}}};
    const auto stages = static_cast<std::size_t>(mostStagesPainted);
    for (const DrawList& list :
         {covering(stages + 1), DrawList(mostSprites + 1, Sprite{.picture = 0, .box = {0, 0, 1, 1}})}) {
        EXPECT_THROW(painter.paint(list, shown, whole), PackageError);
        EXPECT_THROW(painter.paint(list), PackageError);  // as for a screenshot
    }
    EXPECT_THROW(painter.pictures()[0], std::out_of_range);
    const auto blank = [](std::span<std::uint32_t> row) { return std::ranges::count(row, 0U) == std::ssize(row); };
    EXPECT_TRUE(blank(shown.row(0)) && blank(shown.row(shown.height() - 1)));
    painter.paint(covering(stages), shown, whole);
    EXPECT_NE(shown.row(0)[0], 0U);
}

}  // namespace
}  // namespace pellix
