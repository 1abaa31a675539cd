#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

#include "stage/geometry.h"

namespace pellix::bake {

using Key = std::size_t;

/// The key of a result that depends on that text and that area alone.
Key keyOf(std::string_view text, const Rect& area = {});

/// Results of earlier bakes, kept in a folder, so that only what a change touches is drawn again. Thread-safe.
class Cache {
public:
    explicit Cache(const std::filesystem::path& folder);
    /// Keeps the boxes for the next bake.
    void save() const;

    Rect box(Key key, const std::function<Rect()>& compute);
    std::string bytes(Key key, const std::function<std::string()>& compute) const;

private:
    std::filesystem::path folder_;
    std::mutex mutex_;
    std::unordered_map<Key, Rect> boxes_;
};

}  // namespace pellix::bake
