/*
 * Adds a timed window and a moving pin to the TimerView dial. Positions are fractions of a turn
 * that RadiansAt turns into angles, so they line up with the base's progress arc. The overrides
 * call the base first and then carry the same value to the extra discs, which is how the base's
 * fades reach them too.
 */
#include "_Game/Hud/Reload/ReloadView.h"

#include "Engine/Tween/Tweens.h"
#include "_Game/Levels/Data/Palette.h"

REGISTER_TYPE(ReloadView);

namespace {

/// How far the halo reaches beyond each end of the mark.
constexpr float HaloRadians = glm::radians(3.0f);

} // namespace

void ReloadView::Describe(TypeBuilder<ReloadView>& type)
{
    type.Base<TimerView>();
    type.Field("_mark", &ReloadView::_mark).With(Required{});
    type.Field("_markBackground", &ReloadView::_markBackground).With(Required{});
    type.Field("_pin", &ReloadView::_pin).With(Required{});
    type.Field("_palette", &ReloadView::_palette).With(Required{});
    type.Field("_pinSize", &ReloadView::_pinSize).With(Ranges::Fraction);
}

void ReloadView::SetVisualRadius(float radius)
{
    TimerView::SetVisualRadius(radius);
    _mark->radius = _pin->radius = radius;
}

void ReloadView::SetAlpha(float alpha)
{
    TimerView::SetAlpha(alpha);
    for (const Ref<DiscShape> disc : {_mark, _pin, _markBackground})
        disc->SetAlpha(alpha);
}

void ReloadView::SetRange(Vec2 range)
{
    _mark->SetStartRadians(RadiansAt(range.x));
    _mark->SetEndRadians(RadiansAt(range.y));
    // The halo is added after RadiansAt has clamped, so it can reach past the dial's start. With
    // no offset, a range of 0.5 to 0.75 puts the mark at 180 to 270 degrees and the halo at 177 to
    // 273.
    _markBackground->SetStartRadians(RadiansAt(range.x) - HaloRadians);
    _markBackground->SetEndRadians(RadiansAt(range.y) + HaloRadians);
}

void ReloadView::SetPin(float position)
{
    // Each end is clamped by itself. A pin of size 0.1 spans 0.45 to 0.55 at position 0.5, but
    // only 0 to 0.05 at position 0, half its width.
    _pin->SetStartRadians(RadiansAt(position - _pinSize / 2));
    _pin->SetEndRadians(RadiansAt(position + _pinSize / 2));
}

void ReloadView::SetMarkActive(bool active)
{
    _mark->SetEnabled(active);
    _markBackground->SetEnabled(active);
}

void ReloadView::Default()
{
    ShowMark(Color::White);
}

void ReloadView::Sucess()
{
    ShowMark(_palette->GetColorById("green"));
}

void ReloadView::Failed()
{
    ShowMark(_palette->GetColorById("red"));
}

void ReloadView::RadiusPunch(float duration, float strength, float elasticity)
{
    _radiusTweener.Complete();
    // Only the drawn radius moves; the resting one is the target. At rest 2 with strength 0.5, the
    // dial jumps to 2.5 and springs back to 2.
    _radiusTweener = Tweens::Value(this, RestRadius() + strength, RestRadius(), duration, &ReloadView::SetVisualRadius)
                         .SetEase(Ease::OutElastic, elasticity);
}

void ReloadView::ShowMark(Color color)
{
    // Brings the mark back even after SetMarkActive(false).
    _mark->SetEnabled(true);
    _mark->SetColor(color);
}
