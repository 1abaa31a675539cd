/*
 * Checks the limits that the cache puts on the size of one picture and on all the pictures of a
 * view together, both when they are passed and when they are just met.
 */
#include "host/desktop/picture_cache.h"

#include <gmock/gmock.h>

#include "support/webp.h"

namespace pellix {
namespace {

using testing::HasSubstr;

TEST(PictureCache, APictureOrAViewThatClaimsMoreThanTheGameCanHaveIsRefused) {
    const std::string largest = webpOf(largestPicture.width, largestPicture.height);
    // Picture 0 is one pixel too wide, 4201 where 4200 is the most. Pictures 1 to 3 are each as
    // large as allowed, so two of them fit in a view and the third goes over its total.
    const Package package(Package::pack({webpOf(largestPicture.width + 1, 1), largest, largest, largest}, {}));
    const auto sprites = [](const std::vector<PictureId>& pictures) {
        DrawList list;
        for (const PictureId picture : pictures) {
            list.push_back({.picture = picture});
        }
        return list;
    };
    const std::vector<std::pair<DrawList, std::string>> refused{
        {sprites({1, 0}), "the package is damaged: a picture claims 4201 by 1 pixels"},
        {sprites({1, 2, 3}), "the package is damaged: the pictures of one view claim more than"},
    };
    for (const auto& [list, reason] : refused) {
        PictureCache pictures(package);
        try {
            pictures.need(list);
            ADD_FAILURE() << reason;
        } catch (const PackageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason));
        }
    }
    PictureCache pictures(package);
    pictures.need(sprites({1, 2}));
    EXPECT_EQ(pictures[2].width(), largestPicture.width);
}

}  // namespace
}  // namespace pellix
