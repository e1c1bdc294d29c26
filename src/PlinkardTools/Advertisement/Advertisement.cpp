#include "PlinkardTools/Advertisement/Advertisement.h"

#include "Engine/Engine.h"
#include "Plinkard/PlinkardSDK.h"
#include "PlinkardTools/Core/BuildHelpers/BuildSetting.h"
#include "PlinkardTools/MenuManager/Utils/SafeArea.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfigAttribute.h"

namespace PlinkardTools::Monetization {

using Core::BuildHelpers::BuildSetting;
using Core::BuildHelpers::BuildTypes;
using Debugger = MobileDebugger::MobileDebugger;

REGISTER_TYPE(Advertisement);

namespace {

auto& Sdk()
{
    return Plinkard::PlinkardSDK::Advertisement();
}

void Answer(const Advertisement::Callback& callback, bool answer)
{
    if (callback)
        callback(answer);
}

} // namespace

void Advertisement::Describe(TypeBuilder<Advertisement>& type)
{
    using namespace RemoteConfigs;

    type.Base<Singleton>();
    type.Field("_autoInitAtStart", &Advertisement::_autoInitAtStart);
    type.Field("_checkAdsAvailabilityEvery", &Advertisement::_checkAdsAvailabilityEvery).With(Ranges::Duration);
    type.Field("_debugEnableLog", &Advertisement::_debugEnableLog);
    type.Field("_debugNoAds", &Advertisement::_debugNoAds);
    type.StaticField("_interEvery", &_interEvery)
        .With(RemoteConfigAttribute{"InterEvery", "Minimal time before interstitial"});
    type.StaticField("_firstInterEver", &_firstInterEver)
        .With(RemoteConfigAttribute{"FirstInter", "First interstitial delay"});
    type.Method("OnRemoteConfigsFetched", &OnRemoteConfigsFetched).With(OnRemoteConfigsUpdatedAttribute{});
    type.Method("ShowAdsIntegration", &Advertisement::ShowAdsIntegration).With(Debugger::Command());
}

double Advertisement::AdsTime()
{
    return Time::Now();
}

void Advertisement::OnRemoteConfigsFetched()
{
    if (_interEvery >= 0)
        Sdk().SetInterstitialDelay(_interEvery);
}

void Advertisement::OnCreate()
{
    Singleton::OnCreate();
    Sdk().OnBannerHeightChange.Add(this, &Advertisement::UpdateSafeArea);
    if (const auto build = BuildSetting::Instance()) {
        _debugEnableLog = build->BuildType() == BuildTypes::Development;
        _debugNoAds = build->BuildType() == BuildTypes::UA;
    }
    AdsManagerDebug("[Advertisement] Awake");
}

void Advertisement::OnStart()
{
    if (_autoInitAtStart)
        Initialize();
}

void Advertisement::OnDestroy()
{
    Debugger::UnSubscribe(this);
    Singleton::OnDestroy();
}

void Advertisement::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus)
        LastAdsWatchedAt = AdsTime();
}

void Advertisement::Initialize(bool force)
{
    if (std::exchange(_isInitialised, true) && !force)
        return;
    Debugger::Subscribe(this);
    LastAdsWatchedAt = LastInterstitialWatchedAt = LastRewardedWatchedAt = AdsTime();
    _poll.Stop();
    _poll = StartRoutine(Poll());
}

void Advertisement::ShowBanner(bool /*force*/)
{
    if (_debugNoAds)
        return;
    AdsManagerDebug("[Banner] Show");
    // First, since a back end that is ready reports the banner's height inside the call.
    _isBannerDisplayed = true;
    Sdk().ShowBanner();
}

void Advertisement::HideBanner()
{
    if (_debugNoAds)
        return;
    AdsManagerDebug("[Banner] Hide");
    Sdk().HideBanner();
    _isBannerDisplayed = false;
}

bool Advertisement::ShouldShowInterstitial(bool checkAvailability)
{
    CheckInterstitial();
    if (checkAvailability && !IsInterstitialAvailable())
        return false;
    return !CanPlayInterstitial || CanPlayInterstitial();
}

void Advertisement::ShowInterstitial(const std::string& placement, Callback callback)
{
    if (_debugNoAds || !ShouldShowInterstitial(false))
        return Answer(callback, false);

    AdsManagerDebug("[Interstitial] Show -> PLACEMENT " + placement);
    Sdk().ShowInterstitial(placement, [self = Ref(this), placement, callback](bool shown) {
        if (self)
            self->AdsManagerDebug("[Interstitial] Completed -> PLACEMENT " + placement);
        LastAdsWatchedAt = LastInterstitialWatchedAt = AdsTime();
        Answer(callback, shown);
    });
}

void Advertisement::ShowRewardedVideo(const std::string& placement, Callback callback)
{
    CheckRewarded();
    if (!IsRewardedVideoAvailable())
        return Answer(callback, false);
    if (_debugNoAds)
        return Answer(callback, true);

    AdsManagerDebug("[Rewarded] Show -> PLACEMENT " + placement);
    Sdk().ShowRewardedVideo(placement, [self = Ref(this), placement, callback](bool success) {
        if (self)
            self->AdsManagerDebug(
                fmt::format("[Rewarded] {} -> PLACEMENT {}", success ? "Completed" : "Cancelled", placement));
        LastAdsWatchedAt = LastRewardedWatchedAt = AdsTime();
        Answer(callback, success);
    });
}

void Advertisement::NotifyRewardedOpportunity(const std::string& placement)
{
    AdsManagerDebug("[Rewarded] Propose -> PLACEMENT " + placement);
    Sdk().NotifyRewardedOpportunity(placement);
}

bool Advertisement::IsBannerDisplayed() const
{
    return Sdk().IsBannerDisplayed();
}

bool Advertisement::IsInterstitialAvailable() const
{
    return Sdk().IsInterstitialAvailable();
}

bool Advertisement::IsRewardedVideoAvailable() const
{
    return Sdk().IsRewardedVideoAvailable();
}

void Advertisement::ShowAdsIntegration()
{
    Sdk().ShowTestSuite();
}

Routine Advertisement::Poll()
{
    while (true) {
        CheckInterstitial();
        CheckRewarded();
        co_await Seconds{_checkAdsAvailabilityEvery};
    }
}

void Advertisement::CheckInterstitial()
{
    NoteAvailability("Interstitial", IsInterstitialAvailable(), _isInterstitialAvailable, InterstitialAvailable);
}

void Advertisement::CheckRewarded()
{
    NoteAvailability("Rewarded", IsRewardedVideoAvailable(), _isRewardedVideoAvailable, RewardedVideoAvailable);
}

void Advertisement::NoteAvailability(std::string_view kind, bool available, bool& known, const Event<bool>& changed)
{
    if (std::exchange(known, available) == available)
        return;
    changed.Raise(available);
    AdsManagerDebug(fmt::format("[{}] Becomes {}", kind, available ? "Available" : "Not Available"));
}

void Advertisement::UpdateSafeArea(float bannerHeight)
{
    Menus::Utils::SafeArea::AdsHeightChanged(_isBannerDisplayed ? bannerHeight : 0);
}

void Advertisement::AdsManagerDebug(std::string_view value) const
{
    if (_debugEnableLog)
        Log::Info("[ZuvoManager.Advertisement] {}", value);
}

} // namespace PlinkardTools::Monetization
