#pragma once

#include "shell/mainclass.h"
#include "stage/stage.h"

namespace pellix {

/// Every level of the game.
LevelTable allLevels();

/// The whole game, for a host to run: give `stage` touches and time and draw its draw list; tell `shell` of the back
/// key and of leaving and coming back. The host and the package must outlive it.
struct Game {
    Game(Host& host, const Package& package, LevelTable levels = allLevels())
        : stage(package.scene("shell")), shell(stage.root(), host, package, std::move(levels)) {}

    Stage stage;
    Mainclass shell;
};

}  // namespace pellix
