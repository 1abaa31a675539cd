#pragma once

#include <filesystem>
#include <functional>

#include "drive/player.h"

namespace pellix {

/// Plays the eight levels in turn by the walkthroughs in a folder, from the title page to the game-complete page.
/// `run` has to carry out each driver command on `player`.
void playAllLevels(const Player& player, const std::filesystem::path& walkthroughs,
                   const std::function<void(const std::string& command)>& run);

}  // namespace pellix
