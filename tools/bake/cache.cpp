/*
 * Keeps results between bakes in a folder named after the edition. Boxes live in memory and go to
 * one file when save is called, while byte results get a file each, named by key. The caller's
 * function runs only when nothing is found.
 */
#include "bake/cache.h"

#include <cstring>

#include "host/desktop/files.h"

namespace pellix::bake {
namespace {

/// Raise this when the baker starts to draw or encode differently.
constexpr std::string_view edition = "3";

// Stored as raw memory, so a change to its fields or to Rect calls for a new edition.
struct Record {
    Key key = 0;
    Rect box;
};

}  // namespace

Key keyOf(std::string_view text, const Rect& area) {
    std::string all(text);
    // The spaces keep sides apart, so that 1 and 23 differ from 12 and 3.
    for (const double side : {area.left, area.top, area.width, area.height}) {
        all += ' ' + std::to_string(side);
    }
    return std::hash<std::string>{}(all);
}

Cache::Cache(const std::filesystem::path& folder) : folder_(folder / edition) {
    std::filesystem::create_directories(folder_);
    const std::string records = std::filesystem::exists(folder_ / "boxes") ? readFile(folder_ / "boxes") : "";
    // An incomplete record at the end is ignored.
    for (std::size_t at = 0; at + sizeof(Record) <= records.size(); at += sizeof(Record)) {
        Record record;
        std::memcpy(&record, &records[at], sizeof record);
        boxes_[record.key] = record.box;
    }
}

void Cache::save() const {
    std::string records;
    for (const auto& [key, box] : boxes_) {
        const Record record{key, box};
        records.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    replaceFile(folder_ / "boxes", records, Sync::no);
}

Rect Cache::box(Key key, const std::function<Rect()>& compute) {
    std::unique_lock lock(mutex_);
    if (const auto found = boxes_.find(key); found != boxes_.end()) {
        return found->second;
    }
    // Other threads can go on while this one computes. Two may compute the same key at once, which
    // costs time but stores the same box.
    lock.unlock();
    const Rect box = compute();
    lock.lock();
    return boxes_[key] = box;
}

std::string Cache::bytes(Key key, const std::function<std::string()>& compute) const {
    const std::filesystem::path file = folder_ / std::to_string(key);
    if (std::filesystem::exists(file)) {
        return readFile(file);
    }
    std::string bytes = compute();
    replaceFile(file, bytes, Sync::no);
    return bytes;
}

}  // namespace pellix::bake
