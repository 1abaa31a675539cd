#include "drive/whole_game.h"

#include <sstream>

#include "host/desktop/files.h"

namespace pellix {

void playAllLevels(const Player& player, const std::filesystem::path& walkthroughs,
                   const std::function<void(const std::string&)>& run) {
    run("tap play_btn");
    for (int level = 1; level <= levelCount; ++level) {
        const std::string button = numbered("levl", level);
        if (level > 1 && level % 2 == 1) {
            run("tap prevlevel");
            run("wait 1000");
        }
        // Each walkthrough starts the game afresh, so its way to the level and its count of adverts do not apply.
        const std::string text = readFile(walkthroughs / (numbered("level", level) + ".txt"));
        std::istringstream lines(text.substr(text.find("tap " + button)));
        std::string line;
        do {
            if (!std::getline(lines, line)) {
                throw std::runtime_error("the walkthrough does not finish level " + std::to_string(level));
            }
            if (!line.starts_with("expect interstitials")) {
                run(line);
            }
        } while (player.page() == "addlevel");
    }
}

}  // namespace pellix
