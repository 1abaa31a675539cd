/*
 * Answers the game's requests through SDL and SDL_mixer. Whether sound works is settled once, at
 * construction, and the sound methods do nothing if it does not.
 */
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <random>

#include "host/host.h"
#include "stage/package.h"

namespace pellix {

/// A desktop's sound, store and browser. Without a sound device it stays silent.
class SdlHost : public Host {
public:
    explicit SdlHost(const Package& package);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void keepAwake() override;
    LoadProgress loadProgress() const override { return {package_.bytesLoaded(), package_.bytesTotal()}; }
    void playLoop(const std::string& sound) override;
    void stopAllSounds() override;
    Store openStore(const std::string& name) override;
    Adverts& adverts() override { return adverts_; }
    void openLink(const std::string& url) override;
    double random() override { return std::uniform_real_distribution()(random_); }
    void quit() override;

private:
    // Must outlive the host, as opened music reads straight from its bytes.
    const Package& package_;
    bool audible_;
    // Filled at first play and freed by the destructor; null after a failed load, which the next
    // play tries again.
    std::map<std::string, Mix_Music*> sounds_;
    Adverts adverts_;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace pellix
