/*
 * Runs the curtain as a coroutine that turns elapsed real time into an amount and hands it to the
 * virtual Cover, which sets an alpha or a size. Close, Open and CloseInstantly call Interrupt
 * first, so two movements never compete over that amount. The duration is read once as a movement
 * begins, so a later Setup does not change its length.
 */
#include "PlinkardTools/MenuManager/Curtain/CurtainLooks.h"

#include "Engine/Engine.h"
#include "Engine/UI/CanvasGroup.h"
#include "PlinkardTools/MenuManager/Curtain/Transitioner.h"

namespace PlinkardTools::Menus::Transitions {

namespace {

/// In pixels: an opening this wide clears any screen from anywhere on it.
constexpr Range OpeningSizes{0, 20000};

} // namespace

REGISTER_TYPE(UiFader);
REGISTER_TYPE(UiSizeAnimator);

void CurtainLook::Describe(TypeBuilder<CurtainLook>& type)
{
    type.Field("_background", &CurtainLook::_background).With(Required{});
    type.Field("_closeDuration", &CurtainLook::_closeDuration).With(Transitioner::Durations);
    type.Field("_openDuration", &CurtainLook::_openDuration).With(Transitioner::Durations);
}

void CurtainLook::Setup(Color color, float closeDuration, float openDuration)
{
    _background->SetColor(color);
    _closeDuration = closeDuration;
    _openDuration = openDuration;
}

void CurtainLook::Close(const Curve& curve, Action onEnd)
{
    Interrupt();
    StartRoutine(Moving(true, curve, std::move(onEnd)));
}

void CurtainLook::Open(const Curve& curve, Action onEnd)
{
    Interrupt();
    StartRoutine(Moving(false, curve, std::move(onEnd)));
}

void CurtainLook::CloseInstantly()
{
    Interrupt();
    Cover(1);
}

void CurtainLook::Interrupt()
{
    // A finished opening leaves the object inactive, so it has to be active again before the next
    // movement.
    GetSceneObject().SetActive(true);
    StopAllRoutines();
}

// The curve is taken by value because the coroutine outlives the call that started it.
Routine CurtainLook::Moving(bool closing, Curve curve, Action onEnd)
{
    const double start = Time::UnscaledNow();
    const float duration = closing ? _closeDuration : _openDuration;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the end
    // state.
    while (Time::UnscaledNow() < start + duration) {
        const float progress = curve.Evaluate(static_cast<float>(Time::UnscaledNow() - start) / duration);
        Cover(closing ? progress : 1 - progress);
        co_await NextFrame{};
    }
    // The loop stops short of the full duration and a curve may end elsewhere, so the end state is
    // set exactly.
    Cover(closing ? 1 : 0);
    // Before the callback, which may close the curtain again.
    if (!closing)
        GetSceneObject().SetActive(false);
    if (onEnd)
        onEnd();
}

void UiFader::Describe(TypeBuilder<UiFader>& type)
{
    type.Base<CurtainLook>();
    type.Requires<CanvasGroup>();
}

void UiFader::Cover(float amount)
{
    GetComponent<CanvasGroup>()->SetAlpha(amount);
}

void UiSizeAnimator::Describe(TypeBuilder<UiSizeAnimator>& type)
{
    type.Base<CurtainLook>();
    type.Field("_spriteImage", &UiSizeAnimator::_spriteImage).With(Required{});
    type.Field("_fullSize", &UiSizeAnimator::_fullSize).With(OpeningSizes);
}

void UiSizeAnimator::Setup(Ref<Sprite> sprite, Color color, float closeDuration, float openDuration)
{
    CurtainLook::Setup(color, closeDuration, openDuration);
    _spriteImage->SetSprite(sprite);
    _spriteImage->SetColor(color);
}

void UiSizeAnimator::Cover(float amount)
{
    // The size is that of the opening, so it runs against the amount: 0.75 leaves a quarter of the
    // full size.
    RectTransform::Of(*this).SetSizeDelta(_fullSize * (1 - amount));
}

} // namespace PlinkardTools::Menus::Transitions
