#pragma once

#include "drive/player.h"
#include "host/desktop/painter.h"

namespace pellix {

/// Reads the commands of pellix-drive, which docs/driver.md lists, and has a Player carry them out.
class Driver {
public:
    struct Answer {
        bool ok = true;
        std::string json;         ///< empty for a blank line or a comment
        bool gameFailed = false;  ///< the fault is the game's, not the command's
    };

    Driver(Player& player, const Package& package) : player_(player), painter_(package) {}

    /// Throws PackageError if the package is found damaged.
    Answer run(const std::string& line);

private:
    Player& player_;
    Painter painter_;
};

}  // namespace pellix
