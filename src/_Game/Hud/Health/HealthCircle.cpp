/*
 * Draws health as the end angles of two arcs. `SetHealth` moves the fill arc at once and sends the
 * trailing arc after it with a tween. A second tween fades all three discs through `SetAlpha`, and
 * the trailing arc is switched off meanwhile. Starting either tween first kills the one before it,
 * so that two never write the same value. The health itself is stored even when a disc is lacking.
 */
#include "_Game/Hud/Health/HealthCircle.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(HealthCircle);

namespace {

float EndRadians(float fraction)
{
    // A quarter gives about 1.57, and anything above 1 gives a full circle.
    return Math::Clamp01(fraction) * 2 * Math::Pi;
}

} // namespace

void HealthCircle::Describe(TypeBuilder<HealthCircle>& type)
{
    type.Field("_fillDisc", &HealthCircle::_fillDisc).With(Optional{});
    type.Field("_delayDisc", &HealthCircle::_delayDisc).With(Optional{});
    type.Field("_backgroundDisc", &HealthCircle::_backgroundDisc).With(Optional{});
    type.Field("_blockRotation", &HealthCircle::_blockRotation);
    type.Field("_rotation", &HealthCircle::_rotation).With(Ranges::Angle);
    type.Field("_current", &HealthCircle::_current).With(Range::AtLeast(0));
    type.Field("_max", &HealthCircle::_max).With(Range::AtLeast(1));
    type.Field("_delay", &HealthCircle::_delay).With(HudRanges::Animation);
    type.Field("_fadeDuration", &HealthCircle::_fadeDuration).With(HudRanges::Animation);
    type.Field("_radiusMultiplier", &HealthCircle::_radiusMultiplier).With(Ranges::Rate);
    type.Field("_fillThicknessMultiplier", &HealthCircle::_fillThicknessMultiplier).With(Ranges::Rate);
    type.Field("_delayThicknessMultiplier", &HealthCircle::_delayThicknessMultiplier).With(Ranges::Rate);
    type.Field("_backgroundThicknessMultiplier", &HealthCircle::_backgroundThicknessMultiplier).With(Ranges::Rate);
}

void HealthCircle::OnLateUpdate()
{
    // Written on every late update, so that turns the parent made during the update are undone
    // before the frame is drawn.
    if (_blockRotation)
        GetTransform().SetEulerAngles(_rotation);
}

void HealthCircle::SetHealth(float health, bool instant)
{
    _current = std::clamp(health, 0.0f, _max);
    UpdateFill();
    SetDelayFillAmount(_current / _max, instant);
}

void HealthCircle::SetMaxHealth(float health)
{
    // The floor of 1 also keeps the divisions by `_max` from dividing by zero.
    _max = std::max(health, 1.0f);
    // Lowering the maximum from 100 to 60 cuts a health of 80 to 60, a full ring. Raising it to
    // 160 keeps the 80 and shrinks the arc to half.
    _current = std::clamp(_current, 0.0f, _max);
    UpdateFill();
}

void HealthCircle::UpdateFill()
{
    SetFillAmount(_current / _max);
}

void HealthCircle::SetFillAmount(float fraction)
{
    if (!IsValid())
        return;
    _fillDisc->SetEnabled(fraction > 0);
    _fillDisc->SetEndRadians(EndRadians(fraction));
}

void HealthCircle::SetDelayFillAmount(float fraction, bool instant)
{
    if (!IsValid())
        return;
    // During a fade the disc stays off, and the end of the fade switches it on.
    if (!IsFading())
        _delayDisc->SetEnabled(true);
    // A running tween would go on writing the angle over the new one, even after an instant
    // change.
    _delayTweener.Kill();
    if (instant) {
        _delayDisc->SetEndRadians(EndRadians(fraction));
        return;
    }
    // Starts from the angle that the arc has reached, so a second hit before it catches up carries
    // on without a jump.
    _delayTweener =
        Tweens::Property<&DiscShape::EndRadians, &DiscShape::SetEndRadians>(_delayDisc, EndRadians(fraction), _delay)
            .SetOwner(this)
            .OnComplete(this, &HealthCircle::UpdateDelayDiscEnabled);
}

void HealthCircle::UpdateDelayDiscEnabled()
{
    // Runs once the arc has caught up, and switches it off when no health is left.
    if (IsValid())
        _delayDisc->SetEnabled(_current > 0 && !IsFading());
}

void HealthCircle::SetThickness(float thickness)
{
    if (!IsValid())
        return;
    _fillDisc->thickness = thickness * _fillThicknessMultiplier;
    _delayDisc->thickness = thickness * _delayThicknessMultiplier;
    _backgroundDisc->thickness = thickness * _backgroundThicknessMultiplier;
}

void HealthCircle::SetRadius(float radius)
{
    // Takes the radius as it is: `_radiusMultiplier` is not applied here.
    if (IsValid())
        _fillDisc->radius = _delayDisc->radius = _backgroundDisc->radius = radius;
}

void HealthCircle::SetFillColor(Color color)
{
    if (IsValid())
        _fillDisc->SetColor(color);
}

void HealthCircle::SetDelayColor(Color color)
{
    if (IsValid())
        _delayDisc->SetColor(color);
}

void HealthCircle::SetBackgroundColor(Color color)
{
    if (IsValid())
        _backgroundDisc->SetColor(color);
}

void HealthCircle::SetAlpha(float alpha)
{
    if (!IsValid())
        return;
    for (const Ref<DiscShape> disc : {_fillDisc, _delayDisc, _backgroundDisc})
        disc->SetAlpha(alpha);
}

void HealthCircle::SetDiscsEnabled(bool enabled)
{
    if (!IsValid())
        return;
    for (const Ref<DiscShape> disc : {_fillDisc, _delayDisc, _backgroundDisc})
        disc->SetEnabled(enabled);
}

void HealthCircle::FadeIn(Action onComplete)
{
    // `_hidden` changes only when a fade completes. A call during a fade in therefore restarts it
    // from transparent, and one during a fade out from shown does nothing.
    if (_hidden)
        Fade(false, std::move(onComplete));
}

void HealthCircle::FadeOut(bool forced, Action onComplete)
{
    if (forced || !_hidden)
        Fade(true, std::move(onComplete));
}

void HealthCircle::HideAtOnce()
{
    // Killed first, or its next step would write over the alpha of 0.
    _fadeTweener.Kill();
    SetAlpha(0);
    _hidden = true;
}

void HealthCircle::Fade(bool toHidden, Action onComplete)
{
    // With a disc lacking, `_hidden` stays as it is and `onComplete` is not called.
    if (!IsValid())
        return;
    // Each fade begins at a full end of the range, whatever the present alpha, so one that
    // interrupts another jumps there first.
    const float from = toHidden ? 1 : 0;
    SetAlpha(from);
    // It would show through the half-transparent fill.
    _delayDisc->SetEnabled(false);

    _fadeTweener.Kill();
    _fadeTweener = Tweens::Value(this, from, 1 - from, _fadeDuration, &HealthCircle::SetAlpha)
                       .SetEase(toHidden ? Ease::OutQuad : Ease::InQuad)
                       .OnComplete(this, [this, toHidden, onComplete = std::move(onComplete)] {
                           // Set before the callback runs, so that `onComplete` can itself call
                           // `FadeIn` or `FadeOut` and have it take effect.
                           _hidden = toHidden;
                           // Tested again because the disc may have been destroyed while the fade
                           // ran.
                           if (_delayDisc)
                               _delayDisc->SetEnabled(true);
                           if (onComplete)
                               onComplete();
                       });
}
