#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "stage/damage.h"
#include "stage/layout.h"

namespace pellix {

/// Everything that the baker made: clip trees, WebP pictures and the music, as numbered entries, some with a name.
/// The index comes first and the entries follow in order, so the first ones can be used while the rest still arrive.
class Package {
public:
    using Names = std::map<std::string, int, std::less<>>;

    static std::string pack(const std::vector<std::string>& entries, const Names& names);

    /// A package whose bytes are still to come through `append`.
    Package() = default;
    /// A whole package. Throws PackageError unless it is complete and sound.
    explicit Package(std::string bytes);

    /// Throws PackageError as soon as the bytes so far show damage.
    void append(std::string_view bytes);
    /// The bytes have all come: throws PackageError unless the package is complete.
    void expectComplete() const;

    std::size_t bytesLoaded() const { return bytes_.size(); }
    /// 0 until the index has arrived.
    std::size_t bytesTotal() const { return entries_.empty() ? 0 : entries_.back().end; }
    bool complete() const { return bytesTotal() > 0 && soundEntries_ == entries_.size(); }

    bool has(int entry) const { return entry >= 0 && static_cast<std::size_t>(entry) < soundEntries_; }
    bool has(std::string_view name) const;
    std::string_view entry(int number) const;
    std::string_view entry(std::string_view name) const;
    const ClipLayout& scene(std::string_view name) const;

private:
    struct Entry {
        std::size_t begin;
        std::size_t end;
        std::uint64_t checksum;
    };

    void readIndex();
    void checkArrivals();
    /// Every entry that has no name is a picture, arrived or not.
    bool isPicture(int entry) const;

    std::string bytes_;
    std::vector<Entry> entries_;
    std::size_t soundEntries_ = 0;
    Names names_;
    mutable std::map<std::string, ClipLayout, std::less<>> scenes_;
};

}  // namespace pellix
