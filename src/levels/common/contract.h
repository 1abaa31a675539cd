#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/clip.h"

// The level contract: all that the shell and the levels know of each other.

namespace pellix {

/// What the shell does for the level that is being played.
class Shell {
public:
    virtual ~Shell() = default;

    /// Shows or hides `ophide`, the cover over the options button.
    virtual void coverOptions(bool covered) = 0;
    virtual void hideOptions() = 0;

    virtual void startClock() = 0;
    /// For a level with a pause of its own. The clock runs while neither that nor the options panel holds it.
    virtual void holdClock(bool held) = 0;
    /// Stops the clock for good and computes the level's score from it.
    virtual void scoreFunc() = 0;
    /// Writes scores and times to the store.
    virtual void incFunc() = 0;

    /// Asks for an interstitial advert.
    virtual void interAdFun() = 0;
    virtual void stopAllSounds() = 0;
    /// Starts the music again unless the player has muted it.
    virtual void resumeMusic() = 0;
    /// The player has turned the sound off in the options.
    virtual bool muted() const = 0;
    virtual std::vector<int> generateRandom(int lowest, int highest) = 0;

    /// Leaves the level for another page. The level's clips, delays and tweens end with that.
    virtual void showPage(std::string_view label) = 0;
};

/// A level as the shell holds it.
class Playable {
public:
    virtual ~Playable() = default;

    /// Shows the first view.
    virtual void start() = 0;

    /// How far the play has come, for the driver and the tests.
    struct Progress {
        std::string view;
        std::vector<int> held;
        std::vector<std::string> flags;
    };
    virtual Progress progress() const = 0;

    /// The player has turned the sound on or off in the options.
    virtual void soundChanged() {}
};

/// How to create each level, by its name: "level1" to "level8". The package has a scene of the same name.
using LevelTable = std::map<std::string, std::function<std::unique_ptr<Playable>(Clip& scene, Shell& shell)>>;

}  // namespace pellix
