/*
 * Stands in for the advert network, so that a test decides when the network is ready and how an
 * advert ends. Showing an interstitial or a rewarded video only stores its name and callback, and
 * the game hears nothing more until the test calls `Close`. Banners need no closing: they report
 * their height at once, and 0 when hidden.
 */
#pragma once

#include "Plinkard/PlinkardSDK.h"

/// An advert network with full stock. An advert stays on screen until the test closes it.
class TestAdverts final : public Plinkard::ZuvoSDK::Advertisement::AdvertisementBackend {
public:
    using AdvertResult = Plinkard::ZuvoSDK::Advertisement::AdvertResult;

    static constexpr float BannerHeight = 120;

    /// Installs one that is not initialised yet.
    static TestAdverts& Install()
    {
        // The SDK takes ownership, so the plain pointer is kept to hand the test a reference,
        // which is valid only while the SDK keeps this backend.
        auto* adverts = new TestAdverts;
        Plinkard::PlinkardSDK::Advertisement().Install(std::unique_ptr<TestAdverts>(adverts));
        return *adverts;
    }

    void Initialize()
    {
        // Set before the event, so that a listener that asks already gets true.
        _isInitialized = true;
        Initialized.Raise();
    }

    // Needs an advert on screen. The callback is taken out before it runs, so it may show another
    // advert at once without losing the new callback.
    void Close(bool watched) { std::exchange(_onClosed, {})(watched); }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInterstitialAvailable() const override { return true; }
    bool IsRewardedVideoAvailable() const override { return true; }

    void ShowBanner() override { BannerResized.Raise(BannerHeight); }
    void HideBanner() override { BannerResized.Raise(0); }
    void ShowInterstitial(const std::string& name, AdvertResult onDone) override { Show(name, std::move(onDone)); }
    void ShowRewardedVideo(const std::string& name, AdvertResult onDone) override { Show(name, std::move(onDone)); }

    /// Of the latest advert.
    std::string placement;

private:
    // One advert at a time: showing a second before the first is closed drops the first one's
    // callback.
    void Show(const std::string& name, AdvertResult onClosed)
    {
        placement = name;
        _onClosed = std::move(onClosed);
    }

    bool _isInitialized = false;
    AdvertResult _onClosed;
};
