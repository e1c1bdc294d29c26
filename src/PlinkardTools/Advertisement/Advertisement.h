#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"

namespace PlinkardTools::Monetization {

/// The toolkit's face of the publisher's adverts. It watches what is available, keeps the safe area clear of the
/// banner, and always calls back, so that no caller waits for an advert that is not coming.
///
/// The build type decides whether it logs, and whether it shows adverts at all.
class Advertisement final : public Core::DesignPatterns::Singleton<Advertisement> {
public:
    using AdCondition = std::function<bool()>;
    using Callback = std::function<void(bool)>;

    static void Describe(TypeBuilder<Advertisement>& type);

    /// The clock of the time stamps: scaled seconds.
    static double AdsTime();
    static void OnRemoteConfigsFetched();

    /// Resets the time stamps and starts watching what is available.
    void Initialize(bool force = false);
    bool IsInitialised() const { return _isInitialised; }
    bool DebugNoAds() const { return _debugNoAds; }

    void ShowBanner(bool force = false);
    void HideBanner();

    bool ShouldShowInterstitial(bool checkAvailability = true);
    /// The callback is told whether it was shown.
    void ShowInterstitial(const std::string& placement, Callback callback = {});

    /// The callback is told whether the reward was earned. A build without adverts grants it at once.
    void ShowRewardedVideo(const std::string& placement, Callback callback = {});
    void NotifyRewardedOpportunity(const std::string& placement);

    /// These ask the SDK.
    bool IsBannerDisplayed() const;
    bool IsInterstitialAvailable() const;
    bool IsRewardedVideoAvailable() const;

    void ShowAdsIntegration();

    static inline double LastAdsWatchedAt = 0;
    static inline double LastInterstitialWatchedAt = 0;
    static inline double LastRewardedWatchedAt = 0;

    /// A further condition for interstitials; empty allows them.
    AdCondition CanPlayInterstitial;

    /// When the availability is seen to change.
    Event<bool> InterstitialAvailable;
    Event<bool> RewardedVideoAvailable;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    Routine Poll();
    void CheckInterstitial();
    void CheckRewarded();
    void NoteAvailability(std::string_view kind, bool available, bool& known, const Event<bool>& changed);
    void UpdateSafeArea(float bannerHeight);
    void AdsManagerDebug(std::string_view value) const;

    /// Seconds; both are tuned remotely.
    static inline int _interEvery = 30;
    static inline int _firstInterEver = 180;

    bool _autoInitAtStart = true;
    float _checkAdsAvailabilityEvery = 1;
    bool _debugEnableLog = false;
    bool _debugNoAds = false;

    bool _isInitialised = false;
    bool _isBannerDisplayed = false;
    bool _isInterstitialAvailable = false;
    bool _isRewardedVideoAvailable = false;
    RoutineHandle _poll;
};

} // namespace PlinkardTools::Monetization
