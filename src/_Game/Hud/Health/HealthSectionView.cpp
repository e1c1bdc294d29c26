/*
 * Drives the two images of one bar section. The front fill takes each new amount at once, while
 * the trailing one is tweened down after a drop and set directly otherwise. Colours can be set
 * with either image absent, but a change through `SetFillAmount` needs both.
 */
#include "_Game/Hud/Health/HealthSectionView.h"

#include "Engine/UI/UITweens.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(HealthSectionView);

void HealthSectionView::Describe(TypeBuilder<HealthSectionView>& type)
{
    type.Field("_fill", &HealthSectionView::_fill).With(Optional{});
    type.Field("_delayFill", &HealthSectionView::_delayFill).With(Optional{});
    type.Field("_delay", &HealthSectionView::_delay).With(HudRanges::Animation);
}

void HealthSectionView::SetFillColor(Color color)
{
    if (_fill)
        _fill->SetColor(color);
}

void HealthSectionView::SetDelayColor(Color color)
{
    if (_delayFill)
        _delayFill->SetColor(color);
}

void HealthSectionView::SetFillAmount(float fillAmount, bool instant)
{
    if (!_fill || !_delayFill)
        return;
    const bool drops = fillAmount < _fill->FillAmount();
    // This runs before the front fill is overwritten, since `drops` compares against the old
    // amount. From 0.8 to 0.3 the trailing fill glides; from 0.3 to 0.8 it jumps along.
    SetDelayFillAmount(fillAmount, instant || !drops);
    _fill->SetFillAmount(fillAmount);
}

void HealthSectionView::SetDelayFillAmount(float fillAmount, bool instant)
{
    // Even an instant change must end the running tween, which would otherwise go on writing its
    // own amounts over the new one.
    _delayTweener.Kill();
    if (!_delayFill)
        return;
    if (instant)
        _delayFill->SetFillAmount(fillAmount);
    else
        _delayTweener = Tweens::Fill(_delayFill, fillAmount, _delay).SetOwner(this);
}
