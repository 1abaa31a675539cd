#pragma once

#include <list>
#include <vector>

#include "host/desktop/surface.h"
#include "stage/package.h"

namespace pellix {

/// Throws PackageError if the picture is damaged.
Surface decodeWebp(std::string_view webp);

/// The package's pictures, decoded, up to a budget of bytes. Those wanted least recently go first.
class PictureCache {
public:
    explicit PictureCache(const Package& package) : package_(package) {}

    /// Makes sure of these pictures, decoding side by side those that are missing.
    void need(const std::vector<PictureId>& pictures);
    /// Decodes the first missing one of those that fit the budget. False if there is none.
    bool prepareOneOf(const std::vector<PictureId>& pictures);
    /// One of those that `need` was given last.
    const Surface& operator[](PictureId picture) { return find(picture)->second; }

private:
    using Entries = std::list<std::pair<PictureId, Surface>>;

    /// Marks the picture as just wanted.
    Entries::iterator find(PictureId picture);
    void add(PictureId picture, Surface surface);
    void makeRoom(std::size_t bytes, std::size_t keep);

    const Package& package_;
    Entries entries_;
    std::size_t bytes_ = 0;
};

}  // namespace pellix
