/*
 * Refuses pictures and draw lists that claim more than the limits allow, by throwing PackageError.
 * `webpHeaderSize` reads a size out of a picture's first bytes and passes it through
 * `checkedSize`; `expectRoomFor` adds up the pixels of a list's pictures, and `expectPaintable`
 * counts its sprites and the area they cover.
 */
#include "stage/picture_size.h"

#include <set>

#include "stage/package.h"

namespace pellix {
namespace {

[[noreturn]] void damaged() { throw PackageError("a picture does not begin as a WebP"); }

std::uint32_t littleEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // From the last byte to the first, so 2c 01 gives 0x01, then 0x012c, which is 300. Four bytes
    // at most fit.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        number = number << 8 | static_cast<unsigned char>(*byte);
    }
    return number;
}

PictureSize checked(std::uint32_t width, std::uint32_t height) {
    return checkedSize({static_cast<int>(width), static_cast<int>(height)});
}

}  // namespace

PictureSize checkedSize(PictureSize claimed) {
    // Each side has its own limit: 2100 by 4200 is refused although 4200 by 2100 passes.
    if (claimed.width < 1 || claimed.height < 1 || claimed.width > largestPicture.width ||
        claimed.height > largestPicture.height) {
        throw PackageError("a picture claims " + std::to_string(claimed.width) + " by " +
                           std::to_string(claimed.height) + " pixels");
    }
    return claimed;
}

void expectRoomFor(const DrawList& list, const std::function<PictureSize(PictureId)>& sizeOf) {
    std::set<std::pair<PictureId, std::optional<std::uint32_t>>> counted;
    std::uint64_t pixels = 0;
    for (const Sprite& sprite : list) {
        // `sizeOf` is asked only at the first sight of a picture in a colour. Two of the largest
        // come to 17,640,000 pixels and pass; a third makes 26,460,000 and throws.
        if (counted.emplace(sprite.picture, sprite.silhouette).second &&
            (pixels += sizeOf(sprite.picture).pixels()) > mostPixelsOnStage) {
            throw PackageError("the pictures of one view claim more than " + std::to_string(mostPixelsOnStage) +
                               " pixels");
        }
    }
}

void expectPaintable(const DrawList& list) {
    if (list.size() > mostSprites) {
        throw PackageError("one view draws more than " + std::to_string(mostSprites) + " sprites");
    }
    double painted = 0;
    for (const Sprite& sprite : list) {
        painted += sprite.footprint().area();
    }
    if (painted > mostStagesPainted * stageRect.area()) {
        throw PackageError("one view paints the stage more than " +
                           std::to_string(static_cast<int>(mostStagesPainted)) + " times over");
    }
}

PictureSize webpHeaderSize(std::string_view webp) {
    const auto field = [webp](std::size_t at, std::size_t size) {
        // Bytes that end within a field are refused here, since `substr` would quietly return
        // fewer than asked.
        if (webp.size() < at + size) {
            damaged();
        }
        return webp.substr(at, size);
    };
    // The RIFF header, then the first chunk: its kind, its size, and from `data` on what it holds.
    if (field(0, 4) != "RIFF" || field(8, 4) != "WEBP") {
        damaged();
    }
    const std::string_view kind = field(12, 4);
    constexpr std::size_t data = 20;
    if (kind == "VP8X") {  // flags, then the canvas less one each way, in 24 bits
        return checked(littleEndian(field(data + 4, 3)) + 1, littleEndian(field(data + 7, 3)) + 1);
    }
    if (kind == "VP8 " && field(data + 3, 3) == "\x9d\x01\x2a") {  // after the frame's tag and start code, 14 bits each
        // A size of 0 can be written in this form, and `checkedSize` refuses it.
        return checked(littleEndian(field(data + 6, 2)) & 0x3fff, littleEndian(field(data + 8, 2)) & 0x3fff);
    }
    if (kind == "VP8L" && field(data, 1) == "\x2f") {  // after the signature, 14 bits each way, less one
        // Width 300 and height 200 are stored as 299 and 199 << 14; the mask drops the four bits
        // above them.
        const std::uint32_t bits = littleEndian(field(data + 1, 4));
        return checked((bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1);
    }
    damaged();
}

}  // namespace pellix
