/*
 * Translates world points, viewport points and UI elements to canvas points and passes them to one
 * shared hand. The wrapper holds no state: the hand, its reported flag, the follow target and the
 * routine moving that target all belong to the service, so each copy works the same hand. Report
 * turns changes of the flag into feedback events. To follow something, one routine moves the
 * target rectangle and the hand chases that.
 */
#include "PlinkardTools/MenuManager/Feedback/TutorialHandFeedback.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"
#include "PlinkardTools/MenuManager/Utils/UiPool.h"

namespace PlinkardTools::Menus::Animations {

using TutorialHandFeedback = UiFeedback::TutorialHandFeedback;

TutorialHandFeedback UiFeedback::TutorialHand() const
{
    return {};
}

UiTutorialHand& TutorialHandFeedback::Hand()
{
    UiFeedback& service = *Instance();
    if (!service._hand) {
        service._hand = service._pool->Create(service._tutorialHandPrefab)->GetComponent<UiTutorialHand>();
        // Called on the hand itself, not through this class's HideInstantly, which calls Hand and
        // would report as well.
        service._hand->HideInstantly();
    }
    return *service._hand;
}

void TutorialHandFeedback::Report(bool showing)
{
    UiFeedback& service = *Instance();
    // The flag is stored before the event, so listeners see the new state, and only a change
    // raises one. Two calls to Show raise FeedbackAdded once: the exchange returns false the first
    // time and true the second.
    if (std::exchange(service._handIsShowing, showing) != showing)
        (showing ? service.FeedbackAdded : service.FeedbackRemoved).Raise();
}

Vec2 TutorialHandFeedback::PointOf(Vec3 worldPosition, Ref<Camera> camera)
{
    return Instance()->GetPosition(worldPosition, *Instance()->CameraOrMain(camera));
}

void TutorialHandFeedback::Show(Action onEnd) const
{
    // Reported first, so that whatever onEnd reports comes after it.
    Report(true);
    Hand().Show(std::move(onEnd));
}

void TutorialHandFeedback::ShowInstantly() const
{
    Report(true);
    Hand().ShowInstantly();
}

void TutorialHandFeedback::Hide(Action onEnd) const
{
    // The report waits for the end of the hide and for the caller's callback. The flag is combined
    // with the hand's own state, so this can keep or clear it but not set it: a callback that has
    // already called HideInstantly causes no second event.
    Hand().Hide([onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
        // Unless the callback has shown it again.
        Report(Instance()->_handIsShowing && Hand().IsShowing());
    });
}

void TutorialHandFeedback::HideInstantly() const
{
    Hand().HideInstantly();
    Report(false);
}

void TutorialHandFeedback::SwipeLeft(float distance, float inTime, Action onEnd) const
{
    // A swipe to the left is one to the right by a negative distance, so 300 becomes -300.
    SwipeRight(-distance, inTime, std::move(onEnd));
}

void TutorialHandFeedback::SwipeRight(float distance, float inTime, Action onEnd) const
{
    Report(true);
    Hand().SwipeRight(distance, inTime, std::move(onEnd));
}

void TutorialHandFeedback::Teleport(Vec3 toWorldPosition, Ref<Camera> fromCamera) const
{
    Hand().Teleport(PointOf(toWorldPosition, fromCamera));
}

void TutorialHandFeedback::Teleport(Vec2 toViewportPosition) const
{
    Hand().Teleport(Instance()->GetPositionFromViewport(toViewportPosition));
}

void TutorialHandFeedback::Teleport(const RectTransform& rectTransform) const
{
    Hand().Teleport(Instance()->GetPositionFromRectTransform(rectTransform));
}

void TutorialHandFeedback::MoveTo(Vec3 worldPosition, float inTime, Action onEnd, Ref<Camera> fromCamera) const
{
    // The point is converted once, at the call, so the hand goes to where that was even if the
    // camera moves. Follow is for targets that move.
    Hand().MoveTo(PointOf(worldPosition, fromCamera), inTime, std::move(onEnd));
}

void TutorialHandFeedback::MoveTo(Vec2 toViewportPosition, float inTime, Action onEnd) const
{
    Hand().MoveTo(Instance()->GetPositionFromViewport(toViewportPosition), inTime, std::move(onEnd));
}

void TutorialHandFeedback::MoveTo(const RectTransform& rectTransform, float inTime, Action onEnd) const
{
    Hand().MoveTo(Instance()->GetPositionFromRectTransform(rectTransform), inTime, std::move(onEnd));
}

void TutorialHandFeedback::Follow(Transform& follow, float speed, Ref<Camera> worldCamera) const
{
    // The followed object is dereferenced unchecked here because MoveHandTarget tests it before
    // each call.
    Chase(
        follow, [followed = Ref(follow), worldCamera] { return PointOf(followed->Position(), worldCamera); }, speed);
}

void TutorialHandFeedback::Follow(RectTransform& follow, float speed) const
{
    Chase(
        follow, [followed = Ref(follow)] { return Instance()->GetPositionFromRectTransform(*followed); }, speed);
}

void TutorialHandFeedback::StopFollow() const
{
    // Both halves must stop: the hand's chase and the routine that moves its target.
    Hand().StopFollow();
    Instance()->_follower.Stop();
}

void TutorialHandFeedback::Chase(Ref<Transform> followed, std::function<Vec2()> place, float speed)
{
    UiFeedback& service = *Instance();
    // Two routines left running would both write to the one target rectangle.
    service._follower.Stop();
    // Started before the hand follows, so that the target is already at its first point and not
    // where an earlier chase left it.
    service._follower = AnimationService::Play(MoveHandTarget(service._handTargetRect, followed, std::move(place)));
    Hand().Follow(service._handTargetRect, speed);
}

Routine TutorialHandFeedback::MoveHandTarget(Ref<RectTransform> target, Ref<Transform> followed,
                                             std::function<Vec2()> place)
{
    // Tested again after each wait, since either may be destroyed between frames.
    while (target && followed) {
        target->SetAnchoredPosition(place());
        co_await NextFrame{};
    }
}

Routine TutorialHandFeedback::Showing()
{
    if (!Hand().IsShowing())
        Report(true);
    Routine fade = Hand().Showing();
    co_await fade;
}

Routine TutorialHandFeedback::Hiding()
{
    Routine fade = Hand().Hiding();
    co_await fade;
    // Reported after the fade, so the hand counts as feedback for as long as it can be seen.
    Report(false);
}

Routine TutorialHandFeedback::SwipingLeft(float distance, float inTime, Action onEnd)
{
    return Hand().SwipingLeft(distance, inTime, std::move(onEnd));
}

Routine TutorialHandFeedback::SwipingRight(float distance, float inTime, Action onEnd)
{
    return Hand().SwipingRight(distance, inTime, std::move(onEnd));
}

Routine TutorialHandFeedback::MovingTo(Vec3 worldPosition, float inTime, Ref<Camera> fromCamera)
{
    return MovingToPoint(PointOf(worldPosition, fromCamera), inTime);
}

Routine TutorialHandFeedback::MovingTo(Vec2 toViewportPosition, float inTime)
{
    return MovingToPoint(Instance()->GetPositionFromViewport(toViewportPosition), inTime);
}

Routine TutorialHandFeedback::MovingTo(const RectTransform& rectTransform, float inTime)
{
    // This is no coroutine itself, so the reference is read before it returns and the routine
    // carries only a point.
    return MovingToPoint(Instance()->GetPositionFromRectTransform(rectTransform), inTime);
}

Routine TutorialHandFeedback::MovingToPoint(Vec2 canvasPoint, float inTime)
{
    // The move holds the only other share of the flag, so a move that is replaced ends the wait too.
    const auto hasArrived = std::make_shared<bool>(false);
    // The flag is on the heap because the callback may outlive this routine, if the caller stops
    // waiting before the hand arrives.
    Hand().MoveTo(canvasPoint, inTime, [hasArrived] { *hasArrived = true; });
    while (!*hasArrived && hasArrived.use_count() > 1)
        co_await NextFrame{};
}

} // namespace PlinkardTools::Menus::Animations
