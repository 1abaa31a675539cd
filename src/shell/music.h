#pragma once

#include <utility>

#include "host/host.h"

namespace pellix {

/// The one background loop, and the player's wish to hear it or not.
class Music {
public:
    explicit Music(Host& host) : host_(host) {}

    bool muted() const { return soundVar_; }

    void setMuted(bool muted) {
        soundVar_ = muted;
        play();
    }

    /// Starts the loop unless it is muted or playing already.
    void play() {
        if (soundVar_) {
            stopAllSounds();
        } else if (!std::exchange(playing_, true)) {
            host_.playLoop("bgSound");
        }
    }

    void stopAllSounds() {
        playing_ = false;
        host_.stopAllSounds();
    }

private:
    Host& host_;
    bool soundVar_ = false;  ///< muted
    bool playing_ = false;
};

}  // namespace pellix
