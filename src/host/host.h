#pragma once

#include <cstddef>
#include <string>

#include "host/adverts.h"
#include "host/store.h"

namespace pellix {

struct LoadProgress {
    std::size_t bytesLoaded = 0;
    std::size_t bytesTotal = 0;
};

/// What a device gives the game. In the other direction a host feeds the game touches and time, and draws the
/// stage's draw list: see Game.
class Host {
public:
    virtual ~Host() = default;

    virtual void keepAwake() = 0;
    virtual LoadProgress loadProgress() const = 0;

    /// Starts an endless loop of the package's sound of that name. The game starts none while one plays.
    virtual void playLoop(const std::string& sound) = 0;
    virtual void stopAllSounds() = 0;

    virtual Store openStore(const std::string& name) = 0;
    virtual Adverts& adverts() = 0;
    /// Opens an address in a new window of the browser.
    virtual void openLink(const std::string& url) = 0;

    /// Evenly spread over [0, 1).
    virtual double random() = 0;
    virtual void quit() = 0;
};

}  // namespace pellix
