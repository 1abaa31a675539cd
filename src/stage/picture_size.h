#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "stage/draw_list.h"

namespace pellix {

// A picture takes its pixels in memory however few bytes it has, and painting takes time by the pixel and by the
// sprite however small the scene is, so the hosts check what a view claims before they decode or paint anything. A
// picture or a view that claims more than the game ever needs is damage.

struct PictureSize {
    int width = 0;
    int height = 0;

    std::uint64_t pixels() const { return std::uint64_t(width) * std::uint64_t(height); }
};

/// Twice the stage each way at the pictures' density of 1.5 pixels to a unit. The largest pictures of the game are
/// the stage at that density, 2100 by 1050, and a few pixels more.
inline constexpr PictureSize largestPicture{4200, 2100};

/// The pixels that the pictures on the stage at one time may claim in all, each counted once for every colour that it
/// is shown in: 80 MB once decoded. The views of the game need up to 7 million, but a damaged scene could show dozens
/// of the largest pictures at once.
inline constexpr std::uint64_t mostPixelsOnStage = 20'000'000;

/// The sprites that one picture of the stage may have, the rings of glows and the letters of texts included. The game
/// draws up to 106 at once on its walkthroughs and 145 on random plays. Planning a repaint compares the sprites
/// pairwise: 1,024 scattered sprites that have all moved take some 25 ms to plan, and 16,000 take six seconds.
inline constexpr std::size_t mostSprites = 1024;

/// How many times over the sprites of one picture of the stage may cover the stage in all. Each counts with its whole
/// footprint (see `Sprite`), however much of it others hide, since painting takes time by the pixel: this many stages
/// take some 0.2 s at the stage's own size, turned. The game covers the stage up to 4.5 times over on its walkthroughs
/// and 7.2 times on random plays, where the question of the back key lies over a room; a damaged scene could have it
/// painted thousands of times in every picture.
inline constexpr double mostStagesPainted = 32;

/// The size, if a picture of the game can have it. Throws PackageError if not.
PictureSize checkedSize(PictureSize claimed);

/// Throws PackageError if the pictures that the list shows claim more than `mostPixelsOnStage` together. `sizeOf`
/// gives the checked size of a picture.
void expectRoomFor(const DrawList& list, const std::function<PictureSize(PictureId)>& sizeOf);

/// Throws PackageError if painting the list takes more than `mostSprites` or `mostStagesPainted` allow. A host calls
/// this before it plans or paints anything of a list, since both take time by the sprite.
void expectPaintable(const DrawList& list);

/// The checked size that a WebP's header claims. The page's decoder tells no size before it has decoded the whole
/// picture, so the web host reads the header itself, to refuse a picture before it is handed to the page. Throws
/// PackageError if the bytes do not begin as a WebP.
PictureSize webpHeaderSize(std::string_view webp);

}  // namespace pellix
