#include "stage/listeners.h"

#include <algorithm>

namespace pellix {

std::vector<Listeners::Listener>::iterator Listeners::find(const Clip* owner) {
    return std::find_if(listeners_.begin(), listeners_.end(),
                        [owner](const Listener& listener) { return listener.owner.get() == owner; });
}

void Listeners::set(Clip& owner, Action handler) {
    if (const auto earlier = find(&owner); earlier != listeners_.end()) {
        listeners_.erase(earlier);
    }
    if (handler) {
        listeners_.push_back({owner, std::move(handler)});
    }
}

void Listeners::notify() {
    // Handlers may add and remove listeners: new ones wait for the next event, removed ones are not called.
    for (const Listener& listener : std::vector(listeners_)) {
        const Clip* owner = listener.owner.get();
        if (owner != nullptr && find(owner) != listeners_.end()) {
            listener.handler();
        }
    }
}

void Listeners::prune() {
    std::erase_if(listeners_, [](const Listener& listener) { return listener.owner.get() == nullptr; });
}

}  // namespace pellix
