/*
 * Maps a finger's place along a track to a fraction, and shows it by moving the anchors of the
 * fill and the handle. Presses and drags share `OnDrag`, which goes through `SetValue` and so
 * reports changes.
 */
#include "Engine/UI/Controls/Slider.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(Slider);

void Slider::Describe(TypeBuilder<Slider>& type)
{
    type.Base<Control>();
    type.Field("value", &Slider::_value).With(Ranges::Fraction);
    // Either part may be left out; without a handle, its own rectangle is the track.
    type.Field("fill", &Slider::_fill).With(Optional{});
    type.Field("handle", &Slider::_handle).With(Optional{});
}

void Slider::SetValue(float value)
{
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so setting 2 on a slider at 1 raises nothing.
    if (_value != before)
        ValueChanged.Raise(_value);
}

void Slider::SetValueSilently(float value)
{
    _value = Math::Clamp01(value);
    // At 0.3 the fill spans the left 30 percent of its parent; its vertical anchors are kept.
    if (_fill)
        _fill->SetAnchors({0, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
    if (_handle)
        _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    // The base decides first whether this finger is taken.
    Control::OnPointerDown(event);
    if (!IsOperatedBy(event))
        return;
    Grabbed.Raise(event);
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event)
{
    Control::OnPointerUp(event);
    // The base keeps the finger's id after the release, so this still matches.
    if (IsOperatedBy(event))
        Released.Raise(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!IsOperatedBy(event) || !AcceptsInput())
        return;
    const RectTransform& track = Track();
    // On a track from -50 to 50, a finger at 25 gives 0.75.
    if (const std::optional<Vec2> point = track.ScreenToLocal(event.position))
        SetValue(Math::InverseLerp(track.GetRect().Min().x, track.GetRect().Max().x, point->x));
}

const RectTransform& Slider::Track() const
{
    const RectTransform* track = _handle ? RectTransform::From(_handle->Parent().Get()) : nullptr;
    return track ? *track : GetRectTransform();
}
