#include "Plinkard/Advertisement/AdvertisementManager.h"

#include "Engine/Core/Log.h"

namespace Plinkard::ZuvoSDK::Advertisement {

namespace {

class NoAdverts final : public AdvertisementBackend {
    bool IsInitialized() const override { return true; }
    bool IsInterstitialAvailable() const override { return false; }
    bool IsRewardedVideoAvailable() const override { return false; }

    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial(const std::string&, AdvertResult onDone) override { onDone(false); }
    void ShowRewardedVideo(const std::string&, AdvertResult rewardedFinished) override { rewardedFinished(false); }
};

std::string PlacementOr(const std::string& placementName, const char* fallback, std::string_view tag)
{
    if (!placementName.empty())
        return placementName;
    Log::Warning("[{}] PlacementName shouldn't be null or empty", tag);
    return fallback;
}

AdvertResult OrIgnore(AdvertResult callback)
{
    return callback ? std::move(callback) : [](bool) {};
}

} // namespace

AdvertisementManager::AdvertisementManager() : _backend(std::make_unique<NoAdverts>()) {}

void AdvertisementManager::Install(std::unique_ptr<AdvertisementBackend> backend)
{
    _backend = backend ? std::move(backend) : std::make_unique<NoAdverts>();
    _backend->Initialized.Add(this, &AdvertisementManager::ShowWantedBanner);
    _backend->BannerResized.Add(this, &AdvertisementManager::SetBannerHeight);
    SetBannerHeight(0);
    ShowWantedBanner();
}

void AdvertisementManager::ShowBanner(Action onDone)
{
    _bannerRequests.push_back(std::move(onDone));
    ShowWantedBanner();
}

void AdvertisementManager::HideBanner()
{
    _bannerRequests.clear();
    _backend->HideBanner();
}

bool AdvertisementManager::IsInterstitialAvailable() const
{
    return _backend->IsInitialized() && _backend->IsInterstitialAvailable();
}

bool AdvertisementManager::IsRewardedVideoAvailable() const
{
    return _backend->IsInitialized() && _backend->IsRewardedVideoAvailable();
}

void AdvertisementManager::ShowInterstitial(const std::string& placementName, AdvertResult onDone)
{
    _backend->ShowInterstitial(PlacementOr(placementName, "default_interstitial", "ShowInterstitial"),
                               OrIgnore(std::move(onDone)));
}

void AdvertisementManager::ShowRewardedVideo(const std::string& placementName, AdvertResult rewardedFinished)
{
    _backend->ShowRewardedVideo(PlacementOr(placementName, "default_rewarded_video", "ShowRewardedVideo"),
                                OrIgnore(std::move(rewardedFinished)));
}

void AdvertisementManager::ShowWantedBanner()
{
    if (_bannerRequests.empty() || !_backend->IsInitialized())
        return;

    const std::vector<Action> requests = std::exchange(_bannerRequests, {});
    _backend->ShowBanner();
    for (const Action& onDone : requests) {
        if (onDone)
            onDone();
    }
}

void AdvertisementManager::SetBannerHeight(float height)
{
    if (std::exchange(_bannerHeight, height) != height)
        OnBannerHeightChange.Raise(height);
}

} // namespace Plinkard::ZuvoSDK::Advertisement
