#pragma once

#include <array>

// Everything that a publisher has to fill in: the ad units and the outward links.

namespace pellix::settings {

inline constexpr const char* bannerID = "pellix/banner";
inline constexpr const char* fullID = "pellix/interstitial";
inline constexpr const char* videoID = "pellix/rewarded-video";

inline constexpr const char* storePage = "https://example.org/store/pellix";
inline constexpr const char* makersPage = "https://example.org/games";

/// One for each level.
inline constexpr std::array walkthroughVideos{
    "https://example.org/pellix/walkthrough/1", "https://example.org/pellix/walkthrough/2",
    "https://example.org/pellix/walkthrough/3", "https://example.org/pellix/walkthrough/4",
    "https://example.org/pellix/walkthrough/5", "https://example.org/pellix/walkthrough/6",
    "https://example.org/pellix/walkthrough/7", "https://example.org/pellix/walkthrough/8",
};

/// The store pages behind the cross-promotion panel's buttons, from `link1` on.
inline constexpr std::array linkArray{
    "https://example.org/store/game-1",  "https://example.org/store/game-2",  "https://example.org/store/game-3",
    "https://example.org/store/game-4",  "https://example.org/store/game-5",  "https://example.org/store/game-6",
    "https://example.org/store/game-7",  "https://example.org/store/game-8",  "https://example.org/store/game-9",
    "https://example.org/store/game-10", "https://example.org/store/game-11", "https://example.org/store/game-12",
    "https://example.org/store/game-13", "https://example.org/store/game-14", "https://example.org/store/game-15",
    "https://example.org/store/game-16", "https://example.org/store/game-17",
};

/// The store page behind the single tile.
inline constexpr const char* tilePage = "https://example.org/store/featured";

}  // namespace pellix::settings
