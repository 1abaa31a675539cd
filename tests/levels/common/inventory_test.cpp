/*
 * Tests how the item strip pages, closes its gaps and selects, and how examine panels keep one
 * another shut. The fixture builds the stage, then takes its root clip, then makes the inventory
 * on that clip, so these members have to be declared in this order. Tests add items, press clips
 * by path and read back which icons lie within the strip and how opaque the arrows are.
 */
#include "levels/common/examine_panels.h"
#include "support/play.h"

namespace pellix {
namespace {

using testing::ElementsAre;

/// The strip and the panels of level 7's scene, which has twelve icons, without the level.
class Strip : public testing::Test {
protected:
    // Items already held are offered again, which has to change nothing: take(6) after take(5)
    // adds just item 6.
    void take(int count) {
        for (int item = 1; item <= count; ++item) {
            inventory.addstorage(item);
        }
    }
    void press(std::string_view path) {
        const Point point = level[path].bounds().centre();
        stage.press(point);
        stage.release(point);
    }
    std::vector<int> inView() const {
        std::vector<int> items = inventory.held();
        std::erase_if(items, [&](int item) {
            return !level["inventory"].bounds().contains(inventory.icon(item).bounds().centre());
        });
        return items;
    }
    std::pair<double, double> arrows() const { return {level["prev_inv"].alpha(), level["next_inv"].alpha()}; }
    void SetUp() override { level["stop_mc"].hide(); }

    Stage stage{gamePackage().scene("level7")};
    Clip& level = stage.root();
    Inventory inventory{level, {.dim = 0.5}};
};

TEST_F(Strip, EveryHeldItemCanBePagedTo) {
    take(5);
    press("next_inv");
    EXPECT_EQ(arrows(), std::pair(0.5, 0.5));
    take(6);
    press("next_inv");
    EXPECT_THAT(inView(), ElementsAre(6));
    EXPECT_EQ(arrows(), std::pair(1.0, 0.5));
    take(11);
    press("next_inv");
    EXPECT_THAT(inView(), ElementsAre(11));
    EXPECT_EQ(arrows(), std::pair(1.0, 0.58));

    // Ten items are left and fill two pages of five, so the third page stands empty until the
    // player pages back. Those after item 2 have moved up by one: 6 is now on the first page and
    // 11 on the second.
    inventory.remove(2);
    EXPECT_THAT(inView(), ElementsAre());
    press("prev_inv");
    EXPECT_THAT(inView(), ElementsAre(7, 8, 9, 10, 11));
    press("prev_inv");
    EXPECT_THAT(inView(), ElementsAre(1, 3, 4, 5, 6));
    EXPECT_EQ(arrows(), std::pair(0.5, 1.0));
}

TEST_F(Strip, AnItemThatHasLeftIsGone) {
    take(3);
    inventory.select(1);
    inventory.remove(1);
    EXPECT_EQ(inventory.selected(), 0);
    EXPECT_EQ(inventory.icon(2).position(), level["inventory.pos1"].position());

    inventory.remove(1);
    inventory.reveal(1);
    inventory.addstorage(1);
    inventory.select(1);
    EXPECT_THAT(inventory.held(), ElementsAre(2, 3));
    EXPECT_FALSE(inventory.icon(1).visible());
    EXPECT_EQ(inventory.selected(), 0);
}

TEST_F(Strip, APanelsCloseButtonDoesNothingUnlessItsPanelIsOpen) {
    int closings = 0;
    ExaminePanels panels(level, inventory, {.blocker = "panel_stop", .slideOut = 1s});
    panels.add({.item = 1, .clip = "panel1_mc", .closeButton = "close1", .onClose = [&] { ++closings; }});
    panels.add({.item = 2, .clip = "panel2_mc", .closeButton = "close2"});
    take(2);
    panels.open(1);
    panels.open(2);
    EXPECT_FALSE(level["panel2_mc"].visible());
    press("panel1_mc.close1");
    panels.open(2);
    // The click goes straight to the button, past the panel that is now open. Had it counted,
    // there would be two closings and the blocker would be gone from behind panel 2.
    level["panel1_mc.close1"].answer(Touch::click);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(level["panel_stop"].visible());
}

}  // namespace
}  // namespace pellix
