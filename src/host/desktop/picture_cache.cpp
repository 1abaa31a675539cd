#include "host/desktop/picture_cache.h"

#include <webp/decode.h>

#include <future>
#include <map>
#include <set>

namespace pellix {
namespace {

constexpr std::size_t budget = std::size_t{64} << 20;

const std::uint8_t* dataOf(std::string_view webp) { return reinterpret_cast<const std::uint8_t*>(webp.data()); }

std::pair<int, int> sizeOf(std::string_view webp) {
    std::pair<int, int> size;
    if (WebPGetInfo(dataOf(webp), webp.size(), &size.first, &size.second) == 0) {
        throw PackageError("a picture is damaged");
    }
    return size;
}

std::size_t bytesOf(std::string_view webp) {
    const auto [width, height] = sizeOf(webp);
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

Surface decodeWebp(std::string_view webp) {
    const auto [width, height] = sizeOf(webp);
    Surface surface(width, height);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_threads = 1;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {cairo_image_surface_get_data(surface.get()), width * 4, surface.bytes()};
    if (WebPDecode(dataOf(webp), webp.size(), &config) != VP8_STATUS_OK) {
        throw PackageError("a picture is damaged");
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

PictureCache::Entries::iterator PictureCache::find(PictureId picture) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const auto& it) { return it.first == picture; });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
    }
    return found;
}

void PictureCache::add(PictureId picture, Surface surface) {
    bytes_ += surface.bytes();
    entries_.emplace_front(picture, std::move(surface));
}

/// The first `keep` entries stay whatever they cost.
void PictureCache::makeRoom(std::size_t bytes, std::size_t keep) {
    for (; bytes_ + bytes > budget && entries_.size() > keep; entries_.pop_back()) {
        bytes_ -= entries_.back().second.bytes();
    }
}

void PictureCache::need(const std::vector<PictureId>& pictures) {
    std::set<PictureId> missing(pictures.begin(), pictures.end());
    const std::size_t present = std::erase_if(missing, [&](PictureId it) { return find(it) != entries_.end(); });

    std::size_t bytes = 0;
    for (const PictureId picture : missing) {
        bytes += bytesOf(package_.entry(picture));
    }
    makeRoom(bytes, present);

    constexpr std::size_t worthAThread = 200'000;
    std::map<PictureId, std::future<Surface>> decoding;
    for (const PictureId picture : missing) {
        const std::string_view webp = package_.entry(picture);
        decoding[picture] =
            std::async(bytesOf(webp) > worthAThread ? std::launch::async : std::launch::deferred, decodeWebp, webp);
    }
    // The background has the lowest number and takes longest, so the small ones are done while it is under way.
    for (auto job = decoding.rbegin(); job != decoding.rend(); ++job) {
        add(job->first, job->second.get());
    }
}

bool PictureCache::prepareOneOf(const std::vector<PictureId>& pictures) {
    std::set<PictureId> seen;
    std::size_t total = 0;
    for (const PictureId picture : pictures) {
        if (!seen.insert(picture).second) {
            continue;
        }
        const std::string_view webp = package_.entry(picture);
        total += bytesOf(webp);
        if (total > budget) {
            break;
        }
        if (find(picture) == entries_.end()) {
            makeRoom(bytesOf(webp), seen.size() - 1);
            add(picture, decodeWebp(webp));
            return true;
        }
    }
    return false;
}

}  // namespace pellix
