#pragma once

#include <string>

namespace pellix {

/// The advertising service. This class is the one that the game ships with: it never has an advert ready and shows
/// nothing. To attach a network, derive from it and return that from the host.
class Adverts {
public:
    enum class Place { bottomCentre };

    virtual ~Adverts() = default;

    virtual void showBanner(const std::string& /*unit*/, int /*width*/, int /*height*/, Place /*place*/) {}

    virtual bool interstitialReady() const { return false; }
    virtual void showInterstitial() {}
    virtual void cacheInterstitial(const std::string& /*unit*/) {}

    virtual bool videoReady() const { return false; }
    virtual void showVideo() {}
    virtual void cacheVideo(const std::string& /*unit*/) {}
};

}  // namespace pellix
