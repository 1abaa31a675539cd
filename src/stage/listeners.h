#pragma once

#include <vector>

#include "stage/clip_ref.h"

namespace pellix {

/// Those who hear one event of the whole stage: at most one handler for each owning clip.
class Listeners {
public:
    /// An empty handler removes the owner's.
    void set(Clip& owner, Action handler);
    void notify();
    /// Forgets the handlers whose owners are gone.
    void prune();
    bool empty() const { return listeners_.empty(); }

private:
    struct Listener {
        ClipRef owner;
        Action handler;
    };

    std::vector<Listener>::iterator find(const Clip* owner);

    std::vector<Listener> listeners_;
};

}  // namespace pellix
