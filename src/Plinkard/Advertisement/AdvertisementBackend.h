#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Plinkard::ZuvoSDK::Advertisement {

/// Told whether an interstitial was shown, or whether a video's reward was earned.
using AdvertResult = std::function<void(bool)>;

/// Where adverts come from. Its callbacks and events arrive on the main thread.
class AdvertisementBackend {
public:
    virtual ~AdvertisementBackend() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    /// These call back exactly once, also when they have nothing to show. The callback is never empty.
    virtual void ShowInterstitial(const std::string& placementName, AdvertResult onDone) = 0;
    virtual void ShowRewardedVideo(const std::string& placementName, AdvertResult rewardedFinished) = 0;

    /// Opens the screen that tests the integration, if it has one.
    virtual void ShowTestSuite() {}

    /// To be raised when `IsInitialized` has become true.
    Event<> Initialized;
    /// To be raised with the banner's height in pixels when it appears, and with 0 when it goes.
    Event<float> BannerResized;
};

} // namespace Plinkard::ZuvoSDK::Advertisement
