/*
 * Checks random ordering with a source that returns one fixed value, so that each result can be
 * worked out by hand.
 */
#include "nature/random_number.h"

#include <gmock/gmock.h>

namespace pellix::nature {
namespace {

using testing::ElementsAre;

randomNumber::Source always(double value) {
    return [value] { return value; };
}

TEST(RandomNumber, DrawsByRoundingSoTheEndsGetHalfAShare) {
    // With five left, 0.124 × 4 = 0.496 rounds to index 0, while 0.125 × 4 = 0.5 rounds to 1.
    EXPECT_THAT(randomNumber::generateRandom(1, 5, always(0.124)), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(randomNumber::generateRandom(1, 5, always(0.125)), ElementsAre(2, 1, 3, 4, 5));
    EXPECT_THAT(randomNumber::generateRandom(1, 5, always(0.875)), ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(randomNumber::generateRandom(3, 2, always(0)), ElementsAre());
    EXPECT_THAT(randomNumber::randomize({"", "a", "b"}, always(0.5)), ElementsAre("b", "a"));
}

}  // namespace
}  // namespace pellix::nature
