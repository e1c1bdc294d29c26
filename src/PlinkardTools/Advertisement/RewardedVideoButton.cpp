#include "PlinkardTools/Advertisement/RewardedVideoButton.h"

#include "Engine/Engine.h"
#include "Plinkard/PlinkardSDK.h"

namespace PlinkardTools::Menus::Utils {

using Plinkard::PlinkardSDK::Advertisement;

REGISTER_TYPE(RewardedVideoButton);
REGISTER_TYPE(LoadingAdsBackground);

namespace {

void SetShown(Ref<SceneObject> look, bool shown)
{
    if (look)
        look->SetActive(shown);
}

} // namespace

void RewardedVideoButton::Describe(TypeBuilder<RewardedVideoButton>& type)
{
    type.Base<MenuButton>();
    type.Field("PlacementName", &RewardedVideoButton::PlacementName);
    type.Field("_readyObject", &RewardedVideoButton::_readyObject).With(Optional{});
    type.Field("_fetchingObject", &RewardedVideoButton::_fetchingObject).With(Optional{});
    type.Field("_freeObject", &RewardedVideoButton::_freeObject).With(Optional{});
    type.Field("_simulateNoInternet", &RewardedVideoButton::_simulateNoInternet);
    type.Field("_simulateFreeRvMode", &RewardedVideoButton::_simulateFreeRvMode);
    type.Field("_freeRvMode", &RewardedVideoButton::_freeRvMode);
}

void RewardedVideoButton::SetFreeRvMode(bool free)
{
    _freeRvMode = free;
    SetShown(_freeObject, free);
    if (free) {
        ShowLook(false, false, true);
        SetInteractable(true);
    }
}

void RewardedVideoButton::OnEnable()
{
    MenuButton::OnEnable();
    Clicked.Add(this, &RewardedVideoButton::WatchRv);
    if (_simulateFreeRvMode)
        SetFreeRvMode(true);
    InitializeForCheck();
}

void RewardedVideoButton::OnDisable()
{
    Clicked.Remove(this, &RewardedVideoButton::WatchRv);
    _check.Stop();
}

void RewardedVideoButton::WatchRv()
{
    SetInteractable(false);
    if (_freeRvMode)
        RewardedWasWatched(true);
    else
        Advertisement().ShowRewardedVideo(PlacementName, Bind(this, &RewardedVideoButton::RewardedWasWatched));
}

void RewardedVideoButton::RewardedWasWatched(bool success)
{
    SetInteractable(true);
    (success ? RvSuccessed : RvFailed).Raise();
    // The reward often closes the menu, and the button starts over when it is next enabled.
    if (IsActiveAndEnabled())
        InitializeForCheck();
}

void RewardedVideoButton::InitializeForCheck()
{
    _check.Stop();
    _isReady = false;
    ShowLook(!_freeRvMode, _freeRvMode, _freeRvMode);
    SetInteractable(_freeRvMode);
    if (_freeRvMode)
        RvIsNowReady();
    else
        _check = StartRoutine(AwaitVideo());
}

Routine RewardedVideoButton::AwaitVideo()
{
    const bool isSimulated = _simulateNoInternet;
    while (isSimulated ? _simulateNoInternet : !Advertisement().IsRewardedVideoAvailable())
        co_await RealSeconds{CHECK_DELAY};
    RvIsNowReady();
}

void RewardedVideoButton::RvIsNowReady()
{
    _isReady = true;
    ShowLook(false, true, _freeRvMode);
    SetInteractable(true);
    RvBecameReady.Raise();
}

void RewardedVideoButton::ShowLook(bool fetching, bool ready, bool free)
{
    SetShown(_fetchingObject, fetching);
    SetShown(_readyObject, ready);
    SetShown(_freeObject, free);
}

void LoadingAdsBackground::Describe(TypeBuilder<LoadingAdsBackground>& type)
{
    type.Method("ButtonClose", &LoadingAdsBackground::ButtonClose);
}

void LoadingAdsBackground::Activate(Action callback)
{
    GetSceneObject().SetActive(true);
    _callback = std::move(callback);
}

void LoadingAdsBackground::Deactivate()
{
    GetSceneObject().SetActive(false);
    _callback = {};
}

void LoadingAdsBackground::ButtonClose()
{
    if (const Action callback = std::exchange(_callback, {}))
        callback();
    Deactivate();
}

} // namespace PlinkardTools::Menus::Utils
