/*
 * Turns a combo count into a share of the maximum, from 0 to 1, and derives the tilt, bump, colour
 * and size from it. `SetCombo` recomputes the share and ends in `Refresh`, which applies only
 * colour and scale. While hidden, the view keeps its last share and text.
 */
#include "_Game/Hud/Player/ComboView.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"

REGISTER_TYPE(ComboView);

namespace {

constexpr float BumpIntensity = 0.5f;
constexpr float BumpDuration = 0.3f;
constexpr int MaxTiltDegrees = 10;
/// The combo at which the view is at its fullest: one kill at least, and no more than a level's mobs.
constexpr Range FullestCombos{1, Ranges::Count.max};

} // namespace

void ComboView::Describe(TypeBuilder<ComboView>& type)
{
    type.Field("_text", &ComboView::_text).With(Required{});
    type.Field("_rt", &ComboView::_rt).With(Required{});
    type.Field("_color", &ComboView::_color);
    type.Field("_scale", &ComboView::_scale).With(Ranges::Rate);
    type.Field("_format", &ComboView::_format);
    type.Field("_max", &ComboView::_max).With(FullestCombos);
    type.Field("_showIfZero", &ComboView::_showIfZero);
}

void ComboView::SetCombo(int comboCount)
{
    _comboCount = comboCount;
    const bool isShown = comboCount > 0 || _showIfZero;
    GetSceneObject().SetActive(isShown);
    if (!isShown)
        return;

    // With a maximum of 10, a combo of 5 gives 0.5 and one of 25 stays at 1. A count of 0 or less
    // skips the division.
    _percentage = comboCount > 0 ? Math::Clamp01(static_cast<float>(comboCount) / _max) : 0;
    // The tilt is drawn anew on each call, and its reach grows with the combo: at 0.5 it stays
    // within 5 degrees either way.
    _rt->SetEulerAngles({0, 0, _percentage * static_cast<float>(Random::Range(-MaxTiltDegrees, MaxTiltDegrees))});
    _text->SetText(Format::Composite(_format, comboCount));
    _bump.Trigger(_percentage);
    Refresh();
}

void ComboView::SetMax(float max)
{
    _max = max;
    Refresh();
}

void ComboView::Refresh()
{
    _text->SetColor(_color.Evaluate(_percentage));
    // `_scale.x` applies at 0 and `_scale.y` at 1, so the default pair of 1 and 2 gives 1.5
    // halfway.
    _rt->SetLocalScale(Vec3(Math::Lerp(_scale.x, _scale.y, _percentage)));
}

void ComboView::OnCreate()
{
    // Built first, because `SetCombo` triggers it when the view is shown.
    _bump = TweenBump(GetTransform(), BumpIntensity, BumpDuration);
    SetCombo(_comboCount);
}
