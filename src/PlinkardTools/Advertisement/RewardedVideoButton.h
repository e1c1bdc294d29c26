#pragma once

#include "PlinkardTools/MenuManager/Utils/MenuButton.h"

namespace PlinkardTools::Menus::Utils {

/// Offers a rewarded video. It cannot be pressed until the SDK has one, and shows one of three looks meanwhile.
class RewardedVideoButton final : public MenuButton {
public:
    /// Real seconds between two looks at whether a video has come.
    static constexpr float CHECK_DELAY = 0.75f;

    static void Describe(TypeBuilder<RewardedVideoButton>& type);

    bool IsReady() const { return _isReady; }

    /// In free mode a press earns the reward with no video.
    bool FreeRvMode() const { return _freeRvMode; }
    void SetFreeRvMode(bool free);

    /// Empty for the SDK's default.
    std::string PlacementName;

    Event<> RvSuccessed;
    Event<> RvFailed;
    Event<> RvBecameReady;

private:
    void OnEnable() override;
    void OnDisable() override;

    void WatchRv();
    void RewardedWasWatched(bool success);
    void InitializeForCheck();
    Routine AwaitVideo();
    void RvIsNowReady();
    void ShowLook(bool fetching, bool ready, bool free);

    Ref<SceneObject> _readyObject;
    Ref<SceneObject> _fetchingObject;
    Ref<SceneObject> _freeObject;
    /// For trying the button out: no video comes while this is on, and one does when it goes off.
    bool _simulateNoInternet = false;
    bool _simulateFreeRvMode = false;
    bool _freeRvMode = false;

    bool _isReady = false;
    RoutineHandle _check;
};

/// Covers the UI while an advert loads, and lets the player give up on it.
class LoadingAdsBackground final : public Component {
public:
    static void Describe(TypeBuilder<LoadingAdsBackground>& type);

    /// `callback` comes if the player closes it.
    void Activate(Action callback);
    void Deactivate();
    void ButtonClose();

private:
    Action _callback;
};

} // namespace PlinkardTools::Menus::Utils
