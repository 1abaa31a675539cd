#pragma once

#include "host/host.h"
#include "stage/package.h"

namespace pellix {

/// The browser as a device. Each service is carried out by the page's `device` object (site/device.js).
class WebHost : public Host {
public:
    explicit WebHost(const Package& package) : package_(package) {}

    void keepAwake() override;
    LoadProgress loadProgress() const override;
    void playLoop(const std::string& sound) override;
    void stopAllSounds() override;
    Store openStore(const std::string& name) override;
    Adverts& adverts() override { return adverts_; }
    void openLink(const std::string& url) override;
    double random() override;
    void quit() override;

private:
    const Package& package_;
    Adverts adverts_;
};

}  // namespace pellix
