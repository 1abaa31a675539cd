/*
 * Checks the limits that keep pictures and views from claiming too much. webpHeaderSize takes the
 * width and height from the header of a WebP and is compared with the decoder's own answer.
 * expectRoomFor judges the pictures that a draw list needs, expectPaintable the number of its
 * sprites and the area they paint. All three refuse by throwing a PackageError, whose text the
 * tests compare.
 */
#include "stage/picture_size.h"

#include <webp/decode.h>

#include "stage/package.h"
#include "stage/stage.h"
#include "support/layouts.h"
#include "support/play.h"
#include "support/webp.h"

namespace pellix {
namespace {

using testing::HasSubstr;
using namespace std::string_literals;

/// What reading the header says: the size, or why it is refused.
std::string readHeader(const std::string& webp) {
    try {
        const PictureSize size = webpHeaderSize(webp);
        return std::to_string(size.width) + " by " + std::to_string(size.height);
    } catch (const PackageError& error) {
        return error.what();
    }
}

TEST(PictureSize, TheHeaderGivesTheSizeOfEachKindOfWebp) {
    const std::vector<std::tuple<WebpKind, std::string, int, int>> kinds{
        {WebpKind::lossy, "VP8 ", 3, 5},
        {WebpKind::lossyWithAlpha, "VP8X", 7, 2},
        {WebpKind::lossless, "VP8L", 1, 1},
        {WebpKind::lossless, "VP8L", largestPicture.width, 1},
        {WebpKind::lossless, "VP8L", 1, largestPicture.height},
    };
    for (const auto& [kind, chunk, width, height] : kinds) {
        const std::string webp = webpOf(width, height, kind);
        // The name of the first chunk is at byte 12, after "RIFF", the size and "WEBP". The check
        // makes sure that webpOf built the kind meant here, since each kind keeps its size in a
        // different place.
        ASSERT_EQ(webp.substr(12, 4), chunk);
        EXPECT_EQ(readHeader(webp), std::to_string(width) + " by " + std::to_string(height)) << chunk;
    }

    // And it reads every picture of the game as the decoder does.
    int pictures = 0;
    // Entries are numbered from 0 without gaps, so the first missing number ends the loop.
    for (int entry = 0; gamePackage().has(entry); ++entry) {
        const std::string_view bytes = gamePackage().entry(entry);
        int width = 0;
        int height = 0;
        // WebPGetInfo returns 0 for bytes that are no WebP, so entries such as scenes are passed
        // over.
        if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), &width, &height) != 0) {
            ++pictures;
            const PictureSize size = webpHeaderSize(bytes);
            ASSERT_EQ(std::pair(size.width, size.height), std::pair(width, height)) << entry;
        }
    }
    // Without this, a loop that found no pictures would pass with nothing compared.
    EXPECT_GT(pictures, 3000);
}

TEST(PictureSize, BytesThatAreNoWebpOrClaimMoreThanTheLargestPictureAreDamage) {
    std::string vast = webpOf(7, 2, WebpKind::lossyWithAlpha);
    // Each side takes three bytes, lowest first: 0x3ffe is 16,382 and stands for 16,383. The
    // length 6 must be given because a plain C string would end at the first zero byte.
    vast.replace(24, 6, "\xfe\x3f\x00\xfe\x3f\x00", 6);  // the canvas, less one each way
    std::string noWidth = webpOf(3, 5, WebpKind::lossy);
    noWidth.replace(26, 2, "\x00\x00", 2);
    const std::string noWebp = "the package is damaged: a picture does not begin as a WebP";
    // The third case has its full 36 bytes and a fitting RIFF size, 28 being 36 less 8, so only
    // the name of its chunk is wrong. The fourth spoils the start code of the lossy frame. The
    // last two are one pixel over the largest picture, 4200 by 2100.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"", noWebp},
        {webpOf(3, 5).substr(0, 24), noWebp},
        {"RIFF\x1c\0\0\0WEBPVP8Z"s + std::string(20, '\0'), noWebp},
        {webpOf(3, 5, WebpKind::lossy).replace(23, 1, "\x9e"), noWebp},
        {vast, "the package is damaged: a picture claims 16383 by 16383 pixels"},
        {noWidth, "claims 0 by 5"},
        {webpOf(largestPicture.width + 1, 1), "claims 4201 by 1"},
        {webpOf(1, largestPicture.height + 1), "claims 1 by 2101"},
    };
    for (const auto& [webp, reason] : refused) {
        EXPECT_THAT(readHeader(webp), HasSubstr(reason)) << reason;
    }
}

TEST(PictureSize, AViewMayClaimNoMoreThanTwoOfTheLargestPictures) {
    // Pictures 1 to 3 are of the largest size.
    const auto sizeOf = [](PictureId /*picture*/) { return largestPicture; };
    const auto sprite = [](PictureId picture, std::optional<std::uint32_t> colour = std::nullopt) {
        return Sprite{.picture = picture, .silhouette = colour};
    };
    // A picture used twice counts once: the last list has four sprites but needs only pictures 1
    // and 2.
    const std::vector<DrawList> fit{{}, {sprite(1), sprite(2)}, {sprite(1), sprite(2), sprite(1), sprite(2)}};
    for (const DrawList& list : fit) {
        EXPECT_NO_THROW(expectRoomFor(list, sizeOf)) << list.size();
    }
    // A silhouette counts as one more picture for each colour, so picture 1 plain, in colour 0 and
    // in colour 7 makes three. Colour 0 must not be taken for no silhouette.
    const std::vector<DrawList> tooMany{{sprite(1), sprite(2), sprite(3)}, {sprite(1), sprite(1, 0), sprite(1, 7)}};
    for (const DrawList& list : tooMany) {
        try {
            expectRoomFor(list, sizeOf);
            ADD_FAILURE() << "the pictures were let through";
        } catch (const PackageError& error) {
            EXPECT_THAT(error.what(), HasSubstr("the package is damaged: the pictures of one view claim more than"));
        }
    }
}

/// Why painting the list is refused, or "painted".
std::string paintRefusal(const DrawList& list) {
    try {
        expectPaintable(list);
    } catch (const PackageError& error) {
        return error.what();
    }
    return "painted";
}

TEST(PictureSize, AViewMayPaintTheStageSomeThirtyTimesOverWithAThousandSprites) {
    const auto sprites = [](std::size_t count, Rect box, Rect window = stageRect, double degrees = 0) {
        return DrawList(count,
                        Sprite{.picture = 1, .box = box, .transform = Transform::of({}, 1, degrees), .window = window});
    };
    const auto stages = static_cast<std::size_t>(mostStagesPainted);
    const Rect speck{700, 350, 0.5, 0.5};
    // The first list lies exactly on the limit of 32 stages. The specks reach the limit of 1024
    // sprites but paint only 256 square units in all, so each limit is met without the other.
    const std::vector<DrawList> fit{
        sprites(stages, stageRect),
        sprites(stages, stageRect.grown(700, 350), stageRect, 0.001),  // counted where they are cut to the stage
        sprites(mostSprites, stageRect, {0, 0, 40, 40}),               // and to their window
        sprites(mostSprites, speck),
    };
    for (const DrawList& list : fit) {
        EXPECT_EQ(paintRefusal(list), "painted") << list.size();
    }
    const std::string tooMuch = "the package is damaged: one view paints the stage more than 32 times over";
    const std::string tooMany = "the package is damaged: one view draws more than 1024 sprites";
    // One sprite more than above breaks each limit. The 16,000 sprites break both, and the text
    // about their number is expected, so the count has to be judged first.
    const std::vector<std::pair<DrawList, std::string>> refused{
        {sprites(stages + 1, stageRect), tooMuch},
        {sprites(stages + 1, stageRect.grown(700, 350), stageRect, 0.001), tooMuch},
        {sprites(mostSprites + 1, speck), tooMany},
        {sprites(16'000, stageRect, stageRect, 0.001), tooMany},
    };
    for (const auto& [list, reason] : refused) {
        EXPECT_EQ(paintRefusal(list), reason) << list.size();
    }
}

TEST(PictureSize, AGlowPaintsItsClipTwentyFiveTimesOver) {
    const ClipLayout layout{.name = "root", .parts = {picture(stageRect), picture(stageRect)}};
    Stage stage(layout);
    EXPECT_EQ(paintRefusal(stage.drawList()), "painted");
    // Two pictures paint the stage twice. With the 25 times of the test's name the glow makes that
    // 50, well over 32.
    stage.root().setGlow(Glow{.radius = 7});
    EXPECT_THAT(paintRefusal(stage.drawList()), HasSubstr("one view paints the stage more than 32 times over"));
}

}  // namespace
}  // namespace pellix
