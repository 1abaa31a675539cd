#pragma once

#include <list>

#include "stage/layout.h"

namespace pellix {

/// Decoded pictures up to a budget of bytes; those shown least recently go first. `Picture` has a `bytes()`.
template <class Picture>
class PictureCache {
public:
    explicit PictureCache(std::size_t budget) : budget_(budget) {}

    /// Good until the next call.
    template <class Decode>
    Picture& get(PictureId id, Decode decode) {
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [id](const auto& entry) { return entry.first == id; });
        if (found != entries_.end()) {
            entries_.splice(entries_.begin(), entries_, found);
        } else {
            bytes_ += entries_.emplace_front(id, decode()).second.bytes();
            while (bytes_ > budget_ && entries_.size() > 1) {
                bytes_ -= entries_.back().second.bytes();
                entries_.pop_back();
            }
        }
        return entries_.front().second;
    }

    void clear() {
        entries_.clear();
        bytes_ = 0;
    }

private:
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<std::pair<PictureId, Picture>> entries_;
};

}  // namespace pellix
