#pragma once

#include <map>

#include "bake/draft.h"

namespace pellix::bake {

/// Turns layers into WebP pictures, drawing only those that the cache lacks.
class Gallery {
public:
    struct Picture {
        std::string webp;  ///< empty if the layer came out clear
        Rect box;          ///< in stage units from the scene's origin
    };

    /// Takes over a layer and gives the key under which its picture will be found.
    Key order(Layer layer);
    /// Returns how many pictures had to be drawn.
    std::size_t paintAll(const Cache& cache);
    const Picture& operator[](Key key) const { return pictures_.at(key); }

private:
    std::vector<std::pair<Key, Layer>> orders_;
    std::map<Key, Picture> pictures_;
};

}  // namespace pellix::bake
