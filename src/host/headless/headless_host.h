#pragma once

#include <filesystem>
#include <random>
#include <vector>

#include "host/desktop/file_storage.h"
#include "host/host.h"

namespace pellix {

/// A device that shows and plays nothing and notes what it is asked, for the driver and the tests.
class HeadlessHost : public Host, private Adverts {
public:
    struct Options {
        std::filesystem::path storeFolder;  ///< empty for a store in memory
        std::uint32_t seed = 1;
    };

    explicit HeadlessHost(const Options& options) : storeFolder_(options.storeFolder), random_(options.seed) {}

    /// "banner", "interstitial", "video", "link URL" and "quit", in the order asked.
    std::vector<std::string> asked;
    int loopsPlaying = 0;
    bool awake = false;
    LoadProgress progress{1, 1};
    bool advertsReady = false;
    int advertsShown = 0;

    void keepAwake() override { awake = true; }
    LoadProgress loadProgress() const override { return progress; }
    void playLoop(const std::string& /*sound*/) override { ++loopsPlaying; }
    void stopAllSounds() override { loopsPlaying = 0; }
    Adverts& adverts() override { return *this; }
    void openLink(const std::string& url) override { asked.push_back("link " + url); }
    double random() override { return std::ldexp(static_cast<double>(random_()), -32); }
    void quit() override { asked.emplace_back("quit"); }

    Store openStore(const std::string& name) override {
        return Store(storeFolder_.empty() ? nullptr : std::make_unique<FileStorage>(storeFolder_, name));
    }

private:
    void showBanner(const std::string& /*unit*/, int /*width*/, int /*height*/, Place /*place*/) override {
        asked.emplace_back("banner");
    }
    bool interstitialReady() const override { return advertsReady; }
    void showInterstitial() override { show("interstitial"); }
    void cacheInterstitial(const std::string& /*unit*/) override { asked.emplace_back("interstitial"); }
    bool videoReady() const override { return advertsReady; }
    void showVideo() override { show("video"); }
    void cacheVideo(const std::string& /*unit*/) override { asked.emplace_back("video"); }

    void show(const char* advert) {
        asked.emplace_back(advert);
        ++advertsShown;
    }

    std::filesystem::path storeFolder_;
    std::mt19937 random_;
};

}  // namespace pellix
