#pragma once

#include "Plinkard/Advertisement/AdvertisementBackend.h"

namespace Plinkard::ZuvoSDK::Advertisement {

/// Shows banners, interstitials and rewarded videos. Until a back end is installed there are none to show.
/// Every callback may be empty.
class AdvertisementManager final : public Owner {
public:
    AdvertisementManager();

    void Install(std::unique_ptr<AdvertisementBackend> backend);

    /// Waits for the back end to be initialised. A banner that is hidden meanwhile is not shown, nor `onDone` called.
    void ShowBanner(Action onDone = {});
    void HideBanner();
    bool IsBannerDisplayed() const { return _bannerHeight > 0; }

    /// False until the back end is initialised.
    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;

    /// An empty placement gets the default one, with a warning.
    void ShowInterstitial(const std::string& placementName, AdvertResult onDone);
    void ShowRewardedVideo(const std::string& placementName, AdvertResult rewardedFinished);

    void ShowTestSuite() { _backend->ShowTestSuite(); }

    /// Hints that the SDK accepts and does not act on: pacing is the back end's affair.
    void SetInterstitialDelay(int /*delay*/) {}
    void NotifyRewardedOpportunity(const std::string& /*placementName*/) {}

    /// The banner's new height in pixels; 0 once it is hidden.
    Event<float> OnBannerHeightChange;

private:
    void ShowWantedBanner();
    void SetBannerHeight(float height);

    std::unique_ptr<AdvertisementBackend> _backend;
    /// The callback of each `ShowBanner` that is waiting for the back end.
    std::vector<Action> _bannerRequests;
    float _bannerHeight = 0;
};

} // namespace Plinkard::ZuvoSDK::Advertisement
