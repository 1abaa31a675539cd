/*
 * Decodes the package's WebP pictures into one shared block of memory and keeps them for later
 * views. Each call of need or prepareOneOf starts a new round and marks the pictures it finds with
 * it. Room is then made by dropping pictures of older rounds, so the marking has to come before
 * the placing.
 */
#include "host/desktop/picture_cache.h"

#include <webp/decode.h>

#include <algorithm>
#include <future>
#include <set>

namespace pellix {
namespace {

// 56 MiB at 4 bytes a pixel, which is 14,680,064 pixels.
constexpr std::size_t blockPixels = (std::size_t{56} << 20) / sizeof(std::uint32_t);

const std::uint8_t* dataOf(std::string_view webp) { return reinterpret_cast<const std::uint8_t*>(webp.data()); }

}  // namespace

PictureSize webpSize(std::string_view webp) {
    PictureSize size;
    if (WebPGetInfo(dataOf(webp), webp.size(), &size.width, &size.height) == 0) {
        throw PackageError("a picture does not begin as a WebP");
    }
    return checkedSize(size);
}

void decodeWebp(std::string_view webp, const Surface& into) {
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_threads = 1;
    // Bytes in the order B, G, R, A with the colours premultiplied are what cairo's ARGB32 is on a
    // little-endian machine, so the decoder can write straight into the surface.
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {cairo_image_surface_get_data(into.get()), into.width() * 4, into.bytes()};
    if (WebPDecode(dataOf(webp), webp.size(), &config) != VP8_STATUS_OK) {
        throw PackageError("a picture does not decode");
    }
    // Cairo has to be told of pixels that were not drawn through it.
    cairo_surface_mark_dirty(into.get());
}

void PictureCache::warmUp() {
    entries_.clear();
    block_ = std::make_unique<std::uint32_t[]>(blockPixels);
}

/// Keeps a picture for this round. False if it is missing.
bool PictureCache::want(PictureId picture) {
    const auto found = entries_.find(picture);
    if (found != entries_.end()) {
        found->second.wanted = round_;
    }
    return found != entries_.end();
}

std::optional<std::size_t> findGap(std::vector<std::pair<std::size_t, std::size_t>> taken, std::size_t size,
                                   std::size_t pixels) {
    // An empty range at the end of the block makes the space after the last picture a gap like the
    // others. In a block of 100 with [0, 30) and [50, 70) taken, 25 pixels do not fit into the 20
    // at 30, but do fit into the 30 at 70.
    taken.emplace_back(size, size);
    std::sort(taken.begin(), taken.end());
    std::size_t from = 0;
    for (const auto& [begin, end] : taken) {
        // The first test keeps the unsigned subtraction from wrapping round when ranges overlap.
        if (begin >= from && begin - from >= pixels) {
            return from;
        }
        from = std::max(from, end);
    }
    return std::nullopt;
}

/// Makes room for a picture in the block. Null if those of this round leave none.
const Surface* PictureCache::place(PictureId picture) {
    const auto [width, height] = webpSize(package_.entry(picture));
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::optional<std::size_t> gap = makeRoomIn(entries_, blockPixels, pixels, round_);
    if (!gap) {
        return nullptr;
    }
    if (!block_) {
        block_ = std::make_unique_for_overwrite<std::uint32_t[]>(blockPixels);
    }
    Entry entry{Surface(width, height, &block_[*gap]), *gap, *gap + pixels, round_};
    // The pixels are still to be decoded by the caller. The pointer stays good while other entries
    // come and go, because a map does not move its elements.
    return &entries_.emplace(picture, std::move(entry)).first->second.surface;
}

void PictureCache::need(const DrawList& list) {
    expectRoomFor(list, [this](PictureId picture) { return webpSize(package_.entry(picture)); });
    ++round_;
    const std::vector<PictureId> pictures = picturesOf(list);
    // The set decodes a picture once, however many times it is listed.
    std::set<PictureId> missing(pictures.begin(), pictures.end());
    // All the pictures already here are marked before any is placed, or placing one could push out
    // another that this list needs.
    std::erase_if(missing, [this](PictureId picture) { return want(picture); });

    constexpr std::size_t worthAThread = 200'000;
    std::vector<std::future<void>> decoding;
    for (const PictureId picture : missing) {
        const std::string_view webp = package_.entry(picture);
        const Surface* surface = place(picture);
        if (surface == nullptr) {
            const auto [width, height] = webpSize(webp);
            // With no room in the block the picture gets memory of its own. Its empty range 0 to 0
            // takes nothing from the block.
            surface = &entries_.emplace(picture, Entry{Surface(width, height), 0, 0, round_}).first->second.surface;
        }
        // A picture of 250 by 200 has exactly 200,000 bytes and is still deferred, which means
        // that it is decoded on this thread when its result is asked for.
        const auto how = surface->bytes() > worthAThread ? std::launch::async : std::launch::deferred;
        decoding.push_back(std::async(how, decodeWebp, webp, std::cref(*surface)));
    }
    // The background comes first and takes longest, so the small ones are done while it is under way.
    for (auto job = decoding.rbegin(); job != decoding.rend(); ++job) {
        // An error thrown while decoding comes out here.
        job->get();
    }
}

bool PictureCache::prepareOneOf(const std::vector<PictureId>& pictures) {
    ++round_;
    // The search marks each picture it passes, so the earlier ones are safe from being pushed out:
    // if the first two of three are here, both are kept and the third is placed.
    const auto missing = std::find_if_not(pictures.begin(), pictures.end(), [this](PictureId it) { return want(it); });
    const Surface* surface = missing == pictures.end() ? nullptr : place(*missing);
    if (surface != nullptr) {
        decodeWebp(package_.entry(*missing), *surface);
    }
    return surface != nullptr;
}

}  // namespace pellix
