#pragma once

#include "stage/clip.h"

namespace pellix {

/// The level-select page: eight buttons on a strip that slides between four stops, two buttons to a stop.
class LevelSelect {
public:
    /// Sets up the newly entered page, on the stop of the level chosen last.
    void enter(Clip& page, const std::function<bool(int level)>& open, const std::function<void(int level)>& chosen);
    /// The next entry shows the first stop.
    void rewind() { hfj_ = 0; }

private:
    int hfj_ = 0;  ///< the stop for the next entry, from 0
};

}  // namespace pellix
