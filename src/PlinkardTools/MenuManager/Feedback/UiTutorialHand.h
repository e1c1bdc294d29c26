#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Math/Curve.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"

class Animator;

namespace PlinkardTools::Menus::Animations {

/// A hand that shows the player a gesture. Places are canvas points, and times are real. Its routines run on the
/// animation service, so they go on while it is hidden. Most callers use `UiFeedback::TutorialHand`.
class UiTutorialHand final : public Component {
public:
    static constexpr float FADE_DURATION = 0.15f;
    /// Its animator's trigger and bool.
    static constexpr std::string_view TAP = "Tap";
    static constexpr std::string_view HOLD = "Hold";
    static constexpr float DEFAULT_MOVE_TIME = 0.75f;
    static constexpr float DEFAULT_MOVE_SPEED = 1000;
    static constexpr float DEFAULT_SMOOTH_TIME = 0.1f;
    static constexpr float DEFAULT_SWIPE_DISTANCE = 300;
    static constexpr float DEFAULT_SWIPE_TIME = 0.5f;

    static void Describe(TypeBuilder<UiTutorialHand>& type);

    /// Shown, or fading in.
    bool IsShowing() const { return _isShowing; }
    bool IsHold() const { return _isHold; }
    bool IsLoopingTap() const { return _isLoopingTap; }
    bool IsFollowing() const { return _isFollowing; }

    /// When it is in that state already, these two do nothing and drop `onEnd`.
    void Show(Action onEnd = {});
    void Hide(Action onEnd = {});
    void ShowInstantly();
    void HideInstantly();

    /// These two show it, and end a loop of taps.
    void Tap();
    void Hold(bool onOff);
    /// Does not show it.
    void LoopTap(float loopDelay, float initialDelay = 0);
    void StopLoopTap();

    void Teleport(Vec2 uiPoint);
    void MoveTo(Vec2 uiPoint, float inTime = DEFAULT_MOVE_TIME, Action onEnd = {});
    void MoveFromTo(Vec2 fromUiPoint, Vec2 toUiPoint, float inTime = DEFAULT_MOVE_TIME, Action onEnd = {});

    /// It fades in, moves and fades out, and ends hidden where it began.
    void SwipeLeft(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = DEFAULT_SWIPE_TIME, Action onEnd = {});
    void SwipeRight(float distance = DEFAULT_SWIPE_DISTANCE, float inTime = DEFAULT_SWIPE_TIME, Action onEnd = {});

    /// Chases that rectangle's anchored position, at no more than `speed`. Does not show it.
    void Follow(Ref<RectTransform> follow, float speed = DEFAULT_MOVE_SPEED);
    void StopFollow();

    // The routines behind the operations above, to be awaited in a caller's own.
    Routine Showing(Action onEnd = {});
    Routine Hiding(Action onEnd = {});
    Routine LoopingTap(float delay, float initial = 0);
    Routine SwipingLeft(float distance, float inTime, Action onEnd = {});
    Routine SwipingRight(float distance, float inTime, Action onEnd = {});

private:
    void OnDestroy() override;

    RectTransform& GetRect() const { return RectTransform::Of(*this); }
    CanvasGroup& Group() const { return *GetComponent<CanvasGroup>(); }

    void SetHold(bool onOff);
    void TriggerTap();
    Routine Fading(float from, float to);
    Routine Moving(Vec2 target, float inTime, Action onEnd);
    Routine Following(Ref<RectTransform> follow, float speed);

    Ref<Animator> _animator;
    Curve _moveCurve = Curve::EaseInOut();

    bool _isShowing = false;
    bool _isHold = false;
    bool _isLoopingTap = false;
    bool _isFollowing = false;
    RoutineHandle _shower;
    RoutineHandle _mover;
    RoutineHandle _tapLooper;
    RoutineHandle _swiper;
};

} // namespace PlinkardTools::Menus::Animations
