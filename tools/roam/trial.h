#pragma once

#include "roam/hand.h"
#include "roam/road.h"

namespace pellix::roam {

/// One play: the walkthrough up to a random point, random touches mixed with its next steps, then the finisher.
/// Throws std::runtime_error if the level breaks a rule on the way or cannot be finished.
void trial(Hand& hand, const Road& road, std::uint32_t seed);

}  // namespace pellix::roam
