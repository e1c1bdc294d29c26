/*
 * Maps the slider's position, from 0 to 1, onto a number between two ends. A move goes through
 * `OnMoved` to `Edit`, and `Edited` refreshes the text. While the handle is not held, `Tick` goes
 * the other way and sets the text and the position from the field. `Load(float, float)` has to
 * supply the ends, which are both 0 before it.
 */
#include "PlinkardTools/MobileDebugger/Editors/SliderAgent.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(SliderAgent);

void SliderAgent::Describe(TypeBuilder<SliderAgent>& type)
{
    type.Base<Agent>();
    type.Field("CurrentText", &SliderAgent::_currentText).With(Required{});
    type.Field("MinText", &SliderAgent::_minText).With(Required{});
    type.Field("MaxText", &SliderAgent::_maxText).With(Required{});
    type.Field("Slider", &SliderAgent::_slider).With(Required{});
    type.Field("Handle", &SliderAgent::_handle).With(Required{});
    type.Field("Bar", &SliderAgent::_bar).With(Required{});
}

void SliderAgent::Load(float min, float max)
{
    Agent::Load();
    _min = min;
    _max = max;
    // Raising `ValueChanged` here would write `min` to the field through `OnMoved`.
    _slider->SetValueSilently(0);
    _minText->SetText(Format::Number(min));
    _maxText->SetText(Format::Number(max));
}

void SliderAgent::ApplySettings(const Settings& settings)
{
    Agent::ApplySettings(settings);
    _handle->SetColor(settings.FrontColor);
    _bar->SetColor(settings.BackColor);
}

void SliderAgent::OnCreate()
{
    _slider->Grabbed.Add(this, &SliderAgent::OnPointerDown);
    _slider->Released.Add(this, &SliderAgent::OnPointerUp);
    _slider->ValueChanged.Add(this, &SliderAgent::OnMoved);
    Edited.Add(this, [this] { _currentText->SetText(TextOf(GetValue())); });
}

void SliderAgent::Tick()
{
    // In a range of 10 to 20, an integer field takes 12.5 as 12, and following it during a drag
    // would pull the handle from 0.25 back to 0.2.
    if (Valid() && !_pointed)
        FollowField();
    Agent::Tick();
}

void SliderAgent::OnMoved(float position)
{
    // From 10 to 20, a position of 0.25 gives 12.5. It is a float for an integer field too, and
    // the rounding is left to `Write`.
    Edit(Value::Of(Math::Lerp(_min, _max, position)));
}

void SliderAgent::FollowField()
{
    const Value value = GetValue();
    const float* fraction = As<float>(value);
    // A float at rest is shown to one decimal, 12.34 as 12.3, while the `Edited` handler shows it
    // as `TextOf` gives it.
    _currentText->SetText(fraction ? Format::Number(*fraction, "0.0") : TextOf(value));
    // Silently, or merely looking at a value beyond the range would change it.
    if (const std::optional<float> number = NumberOf(value))
        _slider->SetValueSilently(Math::InverseLerp(_min, _max, *number));
}

} // namespace PlinkardTools::MobileDebugger
