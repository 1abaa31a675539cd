/*
 * Finds the clip under a finger by carrying the point down the tree, turned at each step into the
 * clip's own coordinates. Children are asked before their parent and the front ones first, so the
 * first hit is the topmost. Both entry points measure by the same touch areas.
 */
#include "stage/hit_test.h"

namespace pellix {
namespace {

/// The clip's own touch areas or else its whole drawing, in its own coordinates.
std::vector<Rect> touchAreas(const Clip& clip) {
    std::vector<Rect> areas;
    for (const Clip::Content& entry : clip.content()) {
        if (!entry.child && entry.part->kind == Part::Kind::touchArea) {
            areas.push_back(entry.part->box);
        }
    }
    if (areas.empty()) {
        areas.push_back(clip.extent());
    }
    // Empty areas have to go before the growing, which would otherwise make them touchable at
    // finger size.
    std::erase_if(areas, [](const Rect& area) { return area.empty(); });
    for (Rect& area : areas) {
        // Half of what is lacking goes on each side: a width of 50 gains 15 left and right, while
        // one of 100 stays.
        area = area.grown(std::max(0.0, fingerSize - area.width) / 2, std::max(0.0, fingerSize - area.height) / 2);
    }
    return areas;
}

Clip* search(Clip& clip, Point inParent, const Clip* also) {
    // A clip that fails here shuts out its children too. Scale 0 is turned away because its
    // transform has no inverse.
    if (!clip.visible() || !clip.touchable() || clip.scale() == 0) {
        return nullptr;
    }
    const Point point = clip.toParent().inverse()(inParent);
    if (const auto& window = clip.layout().window; window && !window->contains(point)) {
        return nullptr;
    }
    for (auto entry = clip.content().rbegin(); entry != clip.content().rend(); ++entry) {
        if (Clip* found = entry->child ? search(*entry->child, point, also) : nullptr) {
            return found;
        }
    }
    if (clip.takesTouches() || &clip == also) {
        for (const Rect& area : touchAreas(clip)) {
            if (area.contains(point)) {
                return &clip;
            }
        }
    }
    return nullptr;
}

}  // namespace

Rect touchBox(const Clip& clip) {
    Rect box;
    for (const Rect& area : touchAreas(clip)) {
        box = box | clip.toStage()(area);
    }
    return box;
}

Clip* clipAt(Clip& root, Point point, const Clip* also) {
    return stageRect.contains(point) ? search(root, point, also) : nullptr;
}

}  // namespace pellix
