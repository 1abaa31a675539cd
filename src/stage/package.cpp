/*
 * Writes and reads one string of bytes that holds a header, an index and then the entries. The
 * header has the index's checksum, and the index has the size and checksum of each entry. Arriving
 * bytes go through `checkArrivals`, which calls `readIndex` until the index is there and then
 * moves `soundEntries_` past each entry that is whole and passes its checksum. The lookups serve
 * nothing beyond that count.
 */
#include "stage/package.h"

#include <algorithm>
#include <cstring>

#include "stage/json_reader.h"
#include "stage/layout_codec.h"

namespace pellix {
namespace {

using Json = nlohmann::json;

constexpr int deepestIndex = 16;                               // the baker's is 3 deep
constexpr std::size_t mostIndexValues = std::size_t{1} << 17;  // the baker's has some 10,000
// The index is read whole, and a string in it takes its bytes again once read. The baker's has 44,881 bytes for 3,445
// entries; this is some twenty times as much, room for all the entries that `mostIndexValues` lets through.
constexpr std::uint64_t mostIndexBytes = std::uint64_t{1} << 20;

struct Header {
    std::uint64_t magic = 0x0100'7869'6c6c'6550;  // "Pellix" and the format's version
    std::uint64_t indexSize = 0;
    std::uint64_t indexChecksum = 0;
};

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t sum = 0xcbf29ce484222325;  // FNV-1a
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and
        // change the upper bits too. The product wraps at 64 bits.
        sum = (sum ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    return sum;
}

}  // namespace

// The entries follow the index without gaps, so their sizes are enough for `readIndex` to find
// them. Unless there is an entry and `names` points only at entries, reading refuses the package.
std::string Package::pack(const std::vector<std::string>& entries, const Names& names) {
    Json table = Json::array();
    for (const std::string& entry : entries) {
        table.push_back({entry.size(), checksum(entry)});
    }
    std::string index;
    Json::to_msgpack({{"entries", table}, {"names", names}}, index);

    const Header header{.indexSize = index.size(), .indexChecksum = checksum(index)};
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes += index;
    for (const std::string& entry : entries) {
        bytes += entry;
    }
    return bytes;
}

Package::Package(std::string bytes) : bytes_(std::move(bytes)) {
    checkArrivals();
    expectComplete();
}

void Package::append(std::string_view bytes) {
    bytes_ += bytes;
    checkArrivals();
    // The total is 0 until the index is read, which reserves nothing. After that the buffer has
    // room for the whole package, so later arrivals do not move it under the views that `entry`
    // has given out.
    try {
        bytes_.reserve(bytesTotal());
    } catch (const std::bad_alloc&) {  // an index that claims far more than there is
        throw PackageError("its index claims more bytes than can be loaded");
    }
}

void Package::expectComplete() const {
    if (!complete()) {
        throw PackageError("it is cut short");
    }
}

void Package::readIndex() {
    Header header;
    // Too few bytes are no damage yet: returning leaves `entries_` empty, and the next arrival
    // tries again.
    if (bytes_.size() < sizeof header) {
        return;
    }
    std::memcpy(&header, bytes_.data(), sizeof header);
    if (header.magic != Header{}.magic) {
        throw PackageError("it does not begin as a package of this game");
    }
    if (header.indexSize > mostIndexBytes) {  // refused before its bytes are waited for
        throw PackageError("its index claims more than " + std::to_string(mostIndexBytes) + " bytes");
    }
    if (bytes_.size() - sizeof header < header.indexSize) {
        return;
    }
    const auto index = std::string_view(bytes_).substr(sizeof header, static_cast<std::size_t>(header.indexSize));
    if (checksum(index) != header.indexChecksum) {
        throw PackageError("its index fails its checksum");
    }
    const auto readTable = [&](const Json& json) {  // false where the table does not hold together
        // Only what the baker writes: the entries and the names, and nothing beside them.
        if (json.size() != 2 || !json.at("entries").is_array()) {
            return false;
        }
        std::size_t begin = sizeof header + index.size();
        for (const Json& entry : json.at("entries")) {
            // `at` throws for an entry that is empty or no array, which the catch below turns into
            // damage; `entry[1]` is unchecked and so has to wait for the size test.
            const Json& size = entry.at(0);
            // `begin` never exceeds `max_size()`, so the subtraction cannot wrap. Were that 1,000
            // and `begin` 300, a size of 701 would be refused.
            if (entry.size() != 2 || !size.is_number_unsigned() || !entry[1].is_number_unsigned() ||
                size.get<std::uint64_t>() > bytes_.max_size() - begin) {
                return false;
            }
            entries_.push_back({begin, begin + size.get<std::size_t>(), entry[1]});
            begin = entries_.back().end;
        }
        const Json& names = json.at("names");
        for (const auto& [name, entry] : names.items()) {
            if (!entry.is_number_unsigned() || entry.get<std::uint64_t>() >= entries_.size()) {
                return false;
            }
            names_.emplace(name, entry.get<int>());
        }
        // An array of numbers would pass the loop above, its places serving as names, so the kind
        // is tested too. No entries at all would look like an index still to come.
        return names.is_object() && !entries_.empty();
    };
    try {
        if (const std::optional<Json> json = readMessagePack(index, deepestIndex, mostIndexValues);
            json && readTable(*json)) {
            return;
        }
    } catch (const Json::exception&) {
    }
    // Both may be half filled by now, and a filled `entries_` would pass for an index that was
    // read.
    entries_.clear();
    names_.clear();
    throw PackageError("its index does not hold together");
}

void Package::checkArrivals() {
    if (entries_.empty()) {
        readIndex();
    }
    if (!entries_.empty() && bytes_.size() > bytesTotal()) {
        throw PackageError("it goes on past its end");
    }
    // Goes on where the last arrival stopped, so no sound entry is summed twice. With ends at 100
    // and 300 and 250 bytes here, the first entry is checked and the second waits.
    for (; soundEntries_ < entries_.size() && entries_[soundEntries_].end <= bytes_.size(); ++soundEntries_) {
        const Entry& next = entries_[soundEntries_];
        if (checksum(std::string_view(bytes_).substr(next.begin, next.end - next.begin)) != next.checksum) {
            throw PackageError("entry " + std::to_string(soundEntries_) + " fails its checksum");
        }
    }
}

bool Package::isPicture(int entry) const {
    const auto named = [entry](const auto& name) { return name.second == entry; };
    return entry >= 0 && static_cast<std::size_t>(entry) < entries_.size() &&
           std::none_of(names_.begin(), names_.end(), named);
}

bool Package::has(std::string_view name) const {
    const auto named = names_.find(name);
    return named != names_.end() && has(named->second);
}

std::string_view Package::entry(int number) const {
    if (!has(number)) {
        throw PackageError("it has no entry " + std::to_string(number));
    }
    const Entry& found = entries_[static_cast<std::size_t>(number)];
    return std::string_view(bytes_).substr(found.begin, found.end - found.begin);
}

std::string_view Package::entry(std::string_view name) const {
    if (!has(name)) {
        throw PackageError("it has no \"" + std::string(name) + '"');
    }
    return entry(names_.find(name)->second);
}

const ClipLayout& Package::scene(std::string_view name) const {
    auto found = scenes_.find(name);
    if (found == scenes_.end()) {
        // Pictures are looked up in the index alone, so a scene can be read before they arrive.
        std::optional<ClipLayout> layout = decodeLayout(entry(name), [this](PictureId id) { return isPicture(id); });
        if (!layout) {
            throw PackageError("its scene \"" + std::string(name) + "\" does not hold together");
        }
        found = scenes_.emplace(name, std::move(*layout)).first;
    }
    return found->second;
}

}  // namespace pellix
