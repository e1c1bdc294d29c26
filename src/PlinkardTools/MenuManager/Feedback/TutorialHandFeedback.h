#pragma once

#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"
#include "PlinkardTools/MenuManager/Feedback/UiTutorialHand.h"

namespace PlinkardTools::Menus::Animations {

/// Works the service's one `UiTutorialHand` by world points, viewport points and UI elements, and reports it to the
/// service as a feedback item. An empty camera is the main one.
///
///     const auto hand = UiFeedback::Instance()->TutorialHand();
///     hand.Teleport(button.GetRectTransform());
///     hand.Show();
///     hand.LoopTap(1);
class UiFeedback::TutorialHandFeedback {
public:
    static constexpr float MoveTime = UiTutorialHand::DEFAULT_MOVE_TIME;
    static constexpr float Speed = UiTutorialHand::DEFAULT_MOVE_SPEED;
    static constexpr float SwipeDistance = UiTutorialHand::DEFAULT_SWIPE_DISTANCE;
    static constexpr float SwipeTime = UiTutorialHand::DEFAULT_SWIPE_TIME;

    bool IsShowing() const { return Hand().IsShowing(); }
    bool IsBeingHold() const { return Hand().IsHold(); }
    bool IsLoopingTap() const { return Hand().IsLoopingTap(); }
    bool IsFollowing() const { return Hand().IsFollowing(); }

    void Show(Action onEnd = {}) const;
    void ShowInstantly() const;
    void Hide(Action onEnd = {}) const;
    void HideInstantly() const;

    void Tap() const { Hand().Tap(); }
    void Hold(bool onOff) const { Hand().Hold(onOff); }
    void LoopTap(float loopDelay, float initialDelay = 0) const { Hand().LoopTap(loopDelay, initialDelay); }
    void StopLoopTap() const { Hand().StopLoopTap(); }

    /// The hand ends hidden, and stays reported until `HideInstantly`.
    void SwipeLeft(float distance = SwipeDistance, float inTime = SwipeTime, Action onEnd = {}) const;
    void SwipeRight(float distance = SwipeDistance, float inTime = SwipeTime, Action onEnd = {}) const;

    void Teleport(Vec3 toWorldPosition, Ref<Camera> fromCamera = {}) const;
    void Teleport(Vec2 toViewportPosition) const;
    void Teleport(const RectTransform& rectTransform) const;

    void MoveTo(Vec3 worldPosition, float inTime = 1, Action onEnd = {}, Ref<Camera> fromCamera = {}) const;
    void MoveTo(Vec2 toViewportPosition, float inTime = 1, Action onEnd = {}) const;
    void MoveTo(const RectTransform& rectTransform, float inTime = MoveTime, Action onEnd = {}) const;

    /// Once the object is gone, the hand settles where it last was.
    void Follow(Transform& follow, float speed = Speed, Ref<Camera> worldCamera = {}) const;
    void Follow(RectTransform& follow, float speed = Speed) const;
    void StopFollow() const;

    // To be awaited in a caller's routine.
    static Routine Showing();
    static Routine Hiding();
    static Routine SwipingLeft(float distance = SwipeDistance, float inTime = SwipeTime, Action onEnd = {});
    static Routine SwipingRight(float distance = SwipeDistance, float inTime = SwipeTime, Action onEnd = {});
    static Routine MovingTo(Vec3 worldPosition, float inTime = MoveTime, Ref<Camera> fromCamera = {});
    static Routine MovingTo(Vec2 toViewportPosition, float inTime = MoveTime);
    static Routine MovingTo(const RectTransform& rectTransform, float inTime = MoveTime);

private:
    /// Made, hidden, on first use.
    static UiTutorialHand& Hand();
    static void Report(bool showing);
    static Vec2 PointOf(Vec3 worldPosition, Ref<Camera> camera);
    static Routine MovingToPoint(Vec2 canvasPoint, float inTime);
    /// `place` gives the canvas point of `followed`.
    static void Chase(Ref<Transform> followed, std::function<Vec2()> place, float speed);
    static Routine MoveHandTarget(Ref<RectTransform> target, Ref<Transform> followed, std::function<Vec2()> place);
};

} // namespace PlinkardTools::Menus::Animations
