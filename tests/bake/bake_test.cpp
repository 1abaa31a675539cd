/*
 * Bakes small SVG scenes in a temporary folder and checks what comes out. The drawing tests load
 * the package into a stage and look at clips, sprites or painted pixels. The others look at how
 * much was drawn again, or at the error that a faulty source raises.
 */
#include "bake/bake.h"

#include <gmock/gmock.h>

#include "bake/sources.h"
#include "host/desktop/painter.h"
#include "stage/hit_test.h"
#include "stage/stage.h"
#include "support/temp_folder.h"

/// The font libraries keep what they have loaded until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libpango\n";
}

namespace pellix {
namespace {

class Bake : public testing::Test {
protected:
    bake::Baked bakeScene(const std::string& content) {
        folder.write("art/room/room.svg", "<svg scene='room'>\n" + content + "\n</svg>");
        return bake::bake(folder.path / "art", folder.path / "cache");
    }

    /// A red wall with a green box that turns blue on its frame 2, all under a half-black shade on the right.
    static std::string room(const std::string& lidColour = "#00f") {
        return R"svg(<defs><g id="place">
            <rect width="200" height="100" fill="#f00"/>
            <g name="box" transform="translate(100 40)">
              <rect width="40" height="20" fill="#0f0" frames="1"/><rect width="40" height="20" frames="2" fill=")svg" +
               lidColour + R"svg("/>
              <rect width="8" height="8" fill="#fff" views="near"/>
            </g>
            <g light="yes"><rect x="120" width="80" height="100" opacity=".5"/></g>
          </g></defs>
          <svg view="far" width="200" height="100"><touch name="hit" x="100" y="40" width="90" height="85"/><use href="#place"/></svg>
          <svg view="near" width="200" height="100" viewBox="100 40 50 25"><use href="#place"/></svg>
          <svg view="aside" width="200" height="100" viewBox="0 0 50 25"><use href="#place"/></svg>)svg";
    }

    /// Each channel as 0, 1 or 2 for none, half or full.
    static std::string colourAt(const Package& package, const Stage& stage, int x, int y) {
        const std::uint32_t pixel = Painter(package).paint(stage.drawList()).row(y)[static_cast<std::size_t>(x)];
        std::string colour;
        for (const int shift : {16, 8, 0}) {
            // Adding 64 rounds to the nearest half: 0 to 63 gives 0, 64 to 191 gives 1, and 192 to
            // 255 gives 2. Small differences in blending thus do not matter.
            colour += std::to_string(((pixel >> shift & 255) + 64) / 128);
        }
        return colour;
    }

    TempFolder folder;
};

TEST_F(Bake, OnePropServesEveryCameraWithItsFramesNearDetailAndLight) {
    const Package package(bakeScene(room()).package);
    Stage stage(package.scene("room"));
    Clip& root = stage.root();
    EXPECT_EQ(root["box"].position(), (Point{100, 40}));
    // The touch area reaches down to 40 + 85 = 125, but the view ends at 100, which leaves a
    // height of 60.
    EXPECT_EQ(root["hit"].bounds(), (Rect{100, 40, 90, 60}));
    EXPECT_EQ(colourAt(package, stage, 104, 44), "020");
    // The shade starts at x = 120, so here the green is halved, while at 104 it was full. At 160
    // the box has ended and the halved red wall shows.
    EXPECT_EQ(colourAt(package, stage, 130, 50), "010");
    EXPECT_EQ(colourAt(package, stage, 160, 50), "100");

    root.enter("near");
    root["box"].show(2);
    // This view shows 50 by 25 units on 200 by 100, four times as large, from (100, 40) on, which
    // is the box's own corner.
    EXPECT_EQ(root["box"].position(), (Point{0, 0}));
    // Pixel (16, 16) is 4 units into the box, on the white detail that only this view has. Pixel
    // (50, 50) is 12.5 units in, past the detail's 8, and shows the blue of frame 2.
    EXPECT_EQ(colourAt(package, stage, 16, 16), "222");
    EXPECT_EQ(colourAt(package, stage, 50, 50), "002");

    root.enter("aside");
    // This view ends at x = 50, and the box starts at 100.
    EXPECT_TRUE(root["box"].bounds().empty());
}

TEST_F(Bake, AnEditRedrawsOnlyThePicturesThatItTouches) {
    const bake::Baked first = bakeScene(room());
    // The added newline alters the source but no picture, so the cache must serve them all and the
    // package must come out the same.
    const bake::Baked unchanged = bakeScene("\n" + room());
    EXPECT_EQ(unchanged.picturesDrawn, 0);
    EXPECT_EQ(unchanged.package, first.package);
    // The lid is in sight from two of the three views, far and near.
    EXPECT_EQ(bakeScene(room("#ff0")).picturesDrawn, 2);
}

TEST_F(Bake, ATextFieldCentresTheCharactersThatItDeclares) {
    const Package package(
        bakeScene("<text name='n' glyphs='0 ' x='100' y='50' text-anchor='middle' font-family='DejaVu Serif' "
                  "font-size='40'/>")
            .package);
    Stage stage(package.scene("room"));
    stage.root()["n"].setText("0 0");
    const DrawList list = stage.drawList();
    // Three characters make two sprites, since the space draws nothing.
    ASSERT_EQ(list.size(), 2);
    EXPECT_NEAR((list[0].box | list[1].box).centre().x, 0, 2);
    // The left edges of the zeros lie one zero and one space apart, about 38 at this font size.
    EXPECT_NEAR(list[1].box.left - list[0].box.left, 38, 2);
}

TEST_F(Bake, AMistakeStopsItWithFileLineAndReason) {
    // Some reasons are less plain: frames 1-2 and 2- clash because both hold frame 2, a q segment
    // needs four numbers, and a gradient measured by its shape's box has nothing to span on a
    // level line, whose box has no height.
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"<g></rect>", "bad XML"},
        {"<use href='#nothing'/>", "has the id \"nothing\""},
        {"<g id='a'/><g id='a'/>", "is taken"},
        {"<g id='a'><use href='#a'/></g>", "places itself"},
        {"<g name='a' frames='1-2'/><g name='a' frames='2-'/>", "named \"a\" too"},
        {"<g frames='2-1'/>", "frames are written like"},
        {"<filter><feDropShadow/></filter>", "would drop <feDropShadow>"},
        {"<rect widht='3'/>", "unknown attribute"},
        {"<rect width='-3'/>", "cannot read width"},
        {"<rect fill='#12345'/>", "cannot read fill"},
        {"<g transform='rotate(1 2)'/>", "cannot read transform"},
        {"<path d='M0 0q1 2 3z'/>", "cannot read d"},
        {"<g id='a'/><rect fill='url(#a)'/>", "cannot refer to a <g>"},
        {"<linearGradient id='a'/><path d='M0 0h9' stroke='url(#a)'/>", "straight line"},
    };
    for (const auto& mistake : mistakes) {
        const auto reason = testing::AllOf(testing::HasSubstr("room.svg:2: "), testing::HasSubstr(mistake.second));
        EXPECT_THAT([&] { bakeScene(mistake.first); }, testing::ThrowsMessage<bake::SourceError>(reason))
            << mistake.first;
    }
}

}  // namespace
}  // namespace pellix
