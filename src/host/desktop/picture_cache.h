#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "host/desktop/surface.h"
#include "stage/package.h"
#include "stage/picture_size.h"

namespace pellix {

/// Where in a block of `size` pixels, with these ranges [begin, end) taken, `pixels` more fit. None if nowhere.
std::optional<std::size_t> findGap(std::vector<std::pair<std::size_t, std::size_t>> taken, std::size_t size,
                                   std::size_t pixels);

/// Room for `pixels` more in a block of `size` pixels that the entries of a map share, each with its range
/// [begin, end) in it and the last round in which it was `wanted`. Those wanted least recently make way. None if
/// those of `round` leave no room.
template <typename Entries>
std::optional<std::size_t> makeRoomIn(Entries& entries, std::size_t size, std::size_t pixels, std::uint64_t round) {
    for (;;) {
        std::vector<std::pair<std::size_t, std::size_t>> taken;
        taken.reserve(entries.size() + 1);
        for (const auto& [key, entry] : entries) {
            taken.emplace_back(entry.begin, entry.end);
        }
        if (const std::optional<std::size_t> gap = findGap(std::move(taken), size, pixels)) {
            return gap;
        }
        const auto oldest = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
            return a.second.wanted < b.second.wanted;
        });
        if (oldest == entries.end() || oldest->second.wanted == round) {
            return std::nullopt;
        }
        entries.erase(oldest);
    }
}

/// The checked size (see picture_size.h). This and decodeWebp throw PackageError if the picture is damaged.
PictureSize webpSize(std::string_view webp);
void decodeWebp(std::string_view webp, const Surface& into);

/// The package's pictures, decoded. They share one block of memory, because fresh memory from the system costs more
/// than the decoding; those wanted least recently make way.
class PictureCache {
public:
    explicit PictureCache(const Package& package) : package_(package) {}

    /// Claims the whole block now, so that no later picture has to wait for it.
    void warmUp();
    /// Makes sure of the pictures that the list shows, decoding side by side those that are missing. Throws
    /// PackageError before it decodes any if they claim more than a view may.
    void need(const DrawList& list);
    /// Decodes the first missing one, unless that would push out one before it. False if nothing was done.
    bool prepareOneOf(const std::vector<PictureId>& pictures);
    /// One of those that `need` was given last.
    const Surface& operator[](PictureId picture) const { return entries_.at(picture).surface; }

private:
    struct Entry {
        Surface surface;
        std::size_t begin;  ///< in the block, in pixels; equal to `end` for one that found no room there
        std::size_t end;
        std::uint64_t wanted;  ///< the last round in which it was
    };

    bool want(PictureId picture);
    const Surface* place(PictureId picture);

    const Package& package_;
    std::unique_ptr<std::uint32_t[]> block_;
    std::map<PictureId, Entry> entries_;
    std::uint64_t round_ = 0;
};

}  // namespace pellix
