/*
 * Draws a switch from one boolean, which picks the label, the colours and the side where the knob
 * rests. Press flips it and changes the label at once; the colours and the knob then either jump
 * through Teleport or are eased there by OnUpdate, depending on _instant.
 */
#include "PlinkardTools/MobileDebugger/Widgets/NiceToggle.h"

#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

namespace {

/// Shares of the remaining way, per second.
constexpr float ColorSpeed = 5;
constexpr float KnobSpeed = 10;

} // namespace

REGISTER_TYPE(NiceToggle);

void NiceToggle::StateSettings::Describe(TypeBuilder<StateSettings>& type)
{
    type.Field("text", &StateSettings::text);
    type.Field("textColor", &StateSettings::textColor);
    type.Field("backColor", &StateSettings::backColor);
}

void NiceToggle::Describe(TypeBuilder<NiceToggle>& type)
{
    type.Field("centerRT", &NiceToggle::_knob).With(Required{});
    type.Field("backImage", &NiceToggle::_track).With(Required{});
    type.Field("text", &NiceToggle::_text).With(Required{});
    type.Field("trueSet", &NiceToggle::_trueSet);
    type.Field("falseSet", &NiceToggle::_falseSet);
    type.Field("instant", &NiceToggle::_instant);
    type.Field("offset", &NiceToggle::_offset).With(Ranges::Position);
    type.Field("value", &NiceToggle::_value);
    type.Method("Press", &NiceToggle::Press);
}

void NiceToggle::Initialize(bool value)
{
    // Set first, since both calls below choose their settings and target by it.
    _value = value;
    Refresh();
    Teleport();
}

void NiceToggle::Press()
{
    _value = !_value;
    // Listeners run before the label changes, but GetValue already agrees with what they are
    // given.
    pressed.Raise(_value);
    Refresh();
    if (_instant)
        Teleport();
}

void NiceToggle::Refresh()
{
    _text->SetText(State().text);
    _text->SetAlignment(_value ? Alignment::Left : Alignment::Right);
}

void NiceToggle::Teleport()
{
    _track->SetColor(State().backColor);
    _text->SetColor(State().textColor);
    PlaceKnob(KnobTarget());
}

void NiceToggle::OnUpdate()
{
    if (_instant)
        return;
    // Unscaled, since time stands still while the overlay is open.
    const float delta = Time::UnscaledDelta();
    _track->SetColor(Math::Lerp(_track->GetColor(), State().backColor, delta * ColorSpeed));
    _text->SetColor(Math::Lerp(_text->GetColor(), State().textColor, delta * ColorSpeed));
    // Covers a share of what is left, so it slows as it nears: at 60 frames per second, a sixth of
    // the gap in one frame.
    _animatedX = Math::Lerp(_animatedX, KnobTarget(), delta * KnobSpeed);
    PlaceKnob(_animatedX);
}

float NiceToggle::KnobTarget() const
{
    // With a track 100 wide, a knob 40 wide and an offset of 20, this is 20 + 30 = 50, so the knob
    // rests at 50 when on and -50 when off.
    const float reach = _offset + (_track->GetRectTransform().Size().x - _knob->Size().x) / 2;
    return _value ? reach : -reach;
}

void NiceToggle::PlaceKnob(float x)
{
    const Vec3 position = _knob->LocalPosition();
    _knob->SetLocalPosition({x, position.y, position.z});
}

} // namespace PlinkardTools::MobileDebugger
