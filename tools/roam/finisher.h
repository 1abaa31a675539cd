#pragma once

#include "roam/hand.h"
#include "roam/road.h"

namespace pellix::roam {

/// A player who knows the walkthrough but not what has been done already, and who only touches.
class Finisher {
public:
    Finisher(Hand& hand, const Road& road, const Ways& ways) : hand_(hand), road_(road), ways_(ways) {}

    /// Tries every act of the road once, in order, passing over those that cannot be done.
    /// When `searching`, it first tries the view's other controls.
    void walkTheRoad(bool searching);

private:
    void uncover(const Road::Act& act, const std::string& command);
    bool prepare(const Road::Act& act);
    bool goTo(const std::string& view);
    std::vector<std::string> waysTowards(const std::string& view) const;

    Hand& hand_;
    const Road& road_;
    const Ways& ways_;
    int panelItem_ = 0;
};

}  // namespace pellix::roam
