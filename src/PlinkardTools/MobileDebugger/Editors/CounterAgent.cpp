/*
 * Moves a number up or down by a fixed step, one button for each direction. A click goes to `Add`,
 * which reads the value and passes the new one to `Edit`, and the `Edited` event then refreshes
 * the text. The step comes from `Load(float)`; until then it is 0 and a click adds nothing.
 */
#include "PlinkardTools/MobileDebugger/Editors/CounterAgent.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(CounterAgent);

void CounterAgent::Describe(TypeBuilder<CounterAgent>& type)
{
    type.Base<Agent>();
    type.Field("BackwardImage", &CounterAgent::_backwardImage).With(Required{});
    type.Field("ForwardImage", &CounterAgent::_forwardImage).With(Required{});
    type.Field("BackwardButton", &CounterAgent::_backwardButton).With(Required{});
    type.Field("ForwardButton", &CounterAgent::_forwardButton).With(Required{});
    type.Field("BackwardText", &CounterAgent::_backwardText).With(Required{});
    type.Field("ForwardText", &CounterAgent::_forwardText).With(Required{});
    type.Field("CurrentText", &CounterAgent::_currentText).With(Required{});
}

void CounterAgent::Load(float step)
{
    Agent::Load();
    _step = step;
    _backwardText->SetText(Format::Composite("-{0}", step));
    _forwardText->SetText(Format::Composite("+{0}", step));
}

void CounterAgent::ApplySettings(const Settings& settings)
{
    Agent::ApplySettings(settings);
    _backwardImage->SetColor(settings.BackColor);
    _forwardImage->SetColor(settings.FrontColor);
}

void CounterAgent::OnCreate()
{
    // `_step` is read at the click and not when the handler is added, so a later `Load` changes
    // both buttons.
    _backwardButton->Clicked.Add(this, [this] { Add(-_step); });
    _forwardButton->Clicked.Add(this, [this] { Add(_step); });
    Edited.Add(this, &CounterAgent::ShowValue);
}

void CounterAgent::Tick()
{
    // With a target the text also follows changes made elsewhere. A linked counter is refreshed
    // only by `Edited`.
    if (Valid())
        ShowValue();
    Agent::Tick();
}

void CounterAgent::Add(float amount)
{
    // A step of 0.25 takes the float 1.5 to 1.75. On an integer a step of 1.6 counts as 2, so 5
    // becomes 7, and one of 0.4 counts as 0. Any other type is left alone.
    const Value value = GetValue();
    if (const float* number = As<float>(value)) {
        Edit(Value::Of(*number + amount));
    } else if (const int* whole = As<int>(value)) {
        // By way of a double, so that it stops at the ends of `int`.
        const double sum = static_cast<double>(*whole) + Math::RoundToInt(amount);
        Edit(Value::Of(Math::RoundToInt(sum)));
    }
}

} // namespace PlinkardTools::MobileDebugger
