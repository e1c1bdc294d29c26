#include "PlinkardTools/MenuManager/Feedback/UiTutorialHand.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(UiTutorialHand);

namespace {

void Replace(RoutineHandle& running, Routine routine)
{
    running.Stop();
    // One that ends at once may have started the next from its callback, which is then the one to keep.
    if (const RoutineHandle started = AnimationService::Play(std::move(routine)))
        running = started;
}

} // namespace

void UiTutorialHand::Describe(TypeBuilder<UiTutorialHand>& type)
{
    type.Requires<CanvasGroup>();
    type.Field("_animator", &UiTutorialHand::_animator).With(Optional{});
    type.Field("_moveCurve", &UiTutorialHand::_moveCurve);
}

void UiTutorialHand::OnDestroy()
{
    for (const RoutineHandle& routine : {_shower, _mover, _tapLooper, _swiper})
        routine.Stop();
}

void UiTutorialHand::Show(Action onEnd)
{
    if (!_isShowing)
        Replace(_shower, Showing(std::move(onEnd)));
}

void UiTutorialHand::Hide(Action onEnd)
{
    if (_isShowing)
        Replace(_shower, Hiding(std::move(onEnd)));
}

void UiTutorialHand::ShowInstantly()
{
    _shower.Stop();
    _isShowing = true;
    Group().SetAlpha(1);
    GetSceneObject().SetActive(true);
}

void UiTutorialHand::HideInstantly()
{
    _shower.Stop();
    StopLoopTap();
    _isShowing = false;
    Group().SetAlpha(0);
    GetSceneObject().SetActive(false);
}

void UiTutorialHand::Tap()
{
    Hold(false);
    TriggerTap();
}

void UiTutorialHand::Hold(bool onOff)
{
    StopLoopTap();
    SetHold(onOff);
}

void UiTutorialHand::SetHold(bool onOff)
{
    Show();
    if (std::exchange(_isHold, onOff) != onOff && _animator)
        _animator->SetBool(HOLD, onOff);
}

void UiTutorialHand::TriggerTap()
{
    if (_animator)
        _animator->SetTrigger(TAP);
}

void UiTutorialHand::LoopTap(float loopDelay, float initialDelay)
{
    Replace(_tapLooper, LoopingTap(loopDelay, initialDelay));
}

void UiTutorialHand::StopLoopTap()
{
    _tapLooper.Stop();
    _isLoopingTap = false;
}

void UiTutorialHand::Teleport(Vec2 uiPoint)
{
    GetRect().SetAnchors(Vec2(0), Vec2(0));
    GetRect().SetAnchoredPosition(uiPoint);
}

void UiTutorialHand::MoveTo(Vec2 uiPoint, float inTime, Action onEnd)
{
    MoveFromTo(GetRect().AnchoredPosition(), uiPoint, inTime, std::move(onEnd));
}

void UiTutorialHand::MoveFromTo(Vec2 fromUiPoint, Vec2 toUiPoint, float inTime, Action onEnd)
{
    Show();
    Teleport(fromUiPoint);
    Replace(_mover, Moving(toUiPoint, inTime, std::move(onEnd)));
}

void UiTutorialHand::SwipeLeft(float distance, float inTime, Action onEnd)
{
    SwipeRight(-distance, inTime, std::move(onEnd));
}

void UiTutorialHand::SwipeRight(float distance, float inTime, Action onEnd)
{
    _mover.Stop();
    Replace(_swiper, SwipingRight(distance, inTime, std::move(onEnd)));
}

void UiTutorialHand::Follow(Ref<RectTransform> follow, float speed)
{
    Replace(_mover, Following(follow, speed));
}

void UiTutorialHand::StopFollow()
{
    if (std::exchange(_isFollowing, false))
        _mover.Stop();
}

// A caller's routine may await the public ones and outlive the hand, so each wait is followed by a look through `self`.

Routine UiTutorialHand::Showing(Action onEnd)
{
    _isShowing = true;
    GetSceneObject().SetActive(true);
    co_await Fading(0, 1);
    if (onEnd)
        onEnd();
}

Routine UiTutorialHand::Hiding(Action onEnd)
{
    StopLoopTap();
    _isShowing = false;
    co_await Fading(1, 0);
    GetSceneObject().SetActive(false);
    if (onEnd)
        onEnd();
}

Routine UiTutorialHand::LoopingTap(float delay, float initial)
{
    const Ref self(this);
    if (_isHold)
        SetHold(false);
    _isLoopingTap = true;
    if (initial > 0)
        co_await RealSeconds{initial};
    while (self && _isLoopingTap) {
        TriggerTap();
        co_await RealSeconds{delay};
    }
}

Routine UiTutorialHand::SwipingLeft(float distance, float inTime, Action onEnd)
{
    return SwipingRight(-distance, inTime, std::move(onEnd));
}

Routine UiTutorialHand::SwipingRight(float distance, float inTime, Action onEnd)
{
    if (!_isShowing) {
        Routine fadeIn = Showing();
        co_await fadeIn;
    }
    const Vec2 start = GetRect().AnchoredPosition();
    Routine move = Moving(start + Vec2(distance, 0), inTime, {});
    co_await move;
    Routine fadeOut = Hiding();
    co_await fadeOut;
    GetRect().SetAnchoredPosition(start);
    if (onEnd)
        onEnd();
}

Routine UiTutorialHand::Fading(float from, float to)
{
    const Ref self(this);
    for (float elapsed = 0; elapsed < FADE_DURATION; elapsed += Time::UnscaledDelta()) {
        self->Group().SetAlpha(Math::Lerp(from, to, elapsed / FADE_DURATION));
        co_await NextFrame{};
    }
    self->Group().SetAlpha(to);
}

Routine UiTutorialHand::Moving(Vec2 target, float inTime, Action onEnd)
{
    const Ref self(this);
    const Vec2 start = GetRect().AnchoredPosition();
    for (float elapsed = 0; elapsed < inTime; elapsed += Time::UnscaledDelta()) {
        const float progress = self->_moveCurve.Evaluate(elapsed / inTime);
        GetRect().SetAnchoredPosition(Math::LerpUnclamped(start, target, progress));
        co_await NextFrame{};
    }
    self->GetRect().SetAnchoredPosition(target);
    if (onEnd)
        onEnd();
}

Routine UiTutorialHand::Following(Ref<RectTransform> follow, float speed)
{
    _isFollowing = true;
    Vec3 velocity;
    while (_isFollowing && follow) {
        // The spring is never stretched further than it could close at the top speed.
        const Vec3 here(GetRect().AnchoredPosition(), 0);
        const Vec3 goal = MoveTowards(here, {follow->AnchoredPosition(), 0}, speed * DEFAULT_SMOOTH_TIME);
        GetRect().SetAnchoredPosition(
            Math::SmoothDamp(here, goal, velocity, DEFAULT_SMOOTH_TIME, Time::UnscaledDelta()));
        co_await NextFrame{};
    }
}

} // namespace PlinkardTools::Menus::Animations
