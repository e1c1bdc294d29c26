/*
 * Draws a progress arc over a ring and animates the pair. OnCreate takes the resting radius from
 * the arc's own disc and applies the starting alpha. Radius and alpha pass through virtual
 * setters, so a derived dial can bring its extra discs along. Punches and shakes move an optional
 * pivot, while fades work on the alpha.
 */
#include "_Game/Hud/Reload/TimerView.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(TimerView);

void TimerView::Describe(TypeBuilder<TimerView>& type)
{
    type.Field("_pivot", &TimerView::_pivot).With(Optional{});
    type.Field("_fill", &TimerView::_fill).With(Required{});
    type.Field("_background", &TimerView::_background).With(Required{});
    type.Field("_offset", &TimerView::_offset).With(Ranges::Angle);
    type.Field("_alpha", &TimerView::_alpha).With(Ranges::Fraction);
}

void TimerView::OnCreate()
{
    SetRadius(_fill->radius);
    SetAlpha(_alpha);
}

void TimerView::OnDisable()
{
    // Finishing these tweens, rather than leaving them half done, keeps the pivot from staying
    // scaled or displaced.
    _shakeTweener.Complete();
    _scalePunchTweener.Complete();
}

void TimerView::SetFillAmount(float fillAmount)
{
    // An amount of 0 hides the arc, and any amount above it shows the arc again, even after Hide.
    _fill->SetEnabled(fillAmount > 0);
    _fill->SetStartRadians(RadiansAt(0));
    _fill->SetEndRadians(RadiansAt(fillAmount));
}

void TimerView::SetThickness(float thickness)
{
    _fill->thickness = _background->thickness = thickness / 2;
}

void TimerView::SetVisualRadius(float radius)
{
    _fill->radius = _background->radius = radius;
}

void TimerView::SetAlpha(float alpha)
{
    // Remembered so that a later Fade starts from the alpha on show.
    _alpha = alpha;
    _fill->SetAlpha(alpha);
    _background->SetAlpha(alpha);
}

void TimerView::SetRadius(float radius)
{
    _radius = radius;
    SetVisualRadius(radius);
}

void TimerView::Show()
{
    _fill->SetEnabled(true);
    _background->SetEnabled(true);
}

void TimerView::Hide()
{
    _fill->SetEnabled(false);
    _background->SetEnabled(false);
}

void TimerView::ScalePunch(float duration, float strength, int vibrato, float elasticity)
{
    if (!CheckPivot())
        return;
    // The last punch is finished first, so that repeated punches do not build on a half-scaled
    // pivot.
    _scalePunchTweener.Complete();
    _scalePunchTweener = Tweens::PunchScale(_pivot, Vec3(strength), duration, vibrato, elasticity).SetUnscaled();
}

void TimerView::Shake(float duration, float strength, int vibrato)
{
    if (!CheckPivot())
        return;
    _shakeTweener.Complete();
    _shakeTweener = Tweens::Shake(_pivot, Vec3(strength), duration, vibrato).SetUnscaled().OnComplete(this, [this] {
        // Assumes that the pivot rests at its parent's origin; one placed elsewhere would be moved
        // there after a shake.
        _pivot->SetLocalPosition(Vec3(0));
    });
}

float TimerView::RadiansAt(float fraction) const
{
    // The offset is added after the clamp: a fraction of 0.25 with an offset of 90 degrees gives
    // 180 degrees, or pi.
    return Math::Clamp01(fraction) * 2 * Math::Pi + glm::radians(_offset);
}

void TimerView::Fade(float alpha, float duration, Ease ease)
{
    // Killed, not completed: completing would jump to the old fade's target before the new one
    // began.
    _fadeTweener.Kill();
    _fadeTweener = Tweens::Value(this, _alpha, alpha, duration, &TimerView::SetAlpha).SetEase(ease);
}

bool TimerView::CheckPivot() const
{
    if (!_pivot)
        Log::Warning("Target transform is null.");
    return static_cast<bool>(_pivot);
}
