#pragma once

#include <random>

#include "roam/hand.h"
#include "roam/road.h"

namespace pellix::roam {

/// A player who does anything at all, fast, except leave the level.
class Rambler {
public:
    /// Adds the ways between views that it comes upon to `ways`.
    Rambler(Hand& hand, Ways& ways, std::uint32_t seed) : hand_(hand), ways_(ways), random_(seed) {}

    /// One random touch or key, then a gap of 0 to 400 ms.
    void step();
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

private:
    void tapAControl();
    void touchAnywhere();
    void drag();
    void touch(const char* verb, Point point);

    Hand& hand_;
    Ways& ways_;
    std::mt19937 random_;
};

}  // namespace pellix::roam
