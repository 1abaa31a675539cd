#pragma once

#include <map>
#include <string>
#include <vector>

#include "stage/package.h"

namespace pellix::roam {

/// For each view, the controls that have been seen to lead to another, and where.
using Ways = std::map<std::string, std::map<std::string, std::string>>;

/// What a level's walkthrough teaches: the things that it does, each with where it stood and what it had in hand.
struct Road {
    struct Act {
        std::string view;
        int panelItem = 0;  ///< whose panel is open
        int selected = 0;
        std::vector<std::string> commands;  ///< none for just opening the panel
    };

    Road(const Package& package, const std::string& walkthrough);

    std::vector<std::string> lines;
    std::size_t firstInLevel = 0;  ///< the lines from here
    std::size_t lastInLevel = 0;   ///< to here are played inside the level
    std::vector<Act> acts;
    Ways ways;
};

}  // namespace pellix::roam
