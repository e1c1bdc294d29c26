#include "PlinkardTools/MobileDebugger/Editors/InputFieldAgent.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(InputFieldAgent);

void InputFieldAgent::Describe(TypeBuilder<InputFieldAgent>& type)
{
    type.Base<Agent>();
    type.Field("Input", &InputFieldAgent::_input);
}

void InputFieldAgent::Load()
{
    Agent::Load();
    _link = GetValue();
    _input->SetTextSilently(TextOf(_link));
}

std::string InputFieldAgent::Unreadable() const
{
    const std::string& text = _input->GetText();
    if (As<int>(_link) && !Parse::Int(text))
        return fmt::format("\"{}\" is not a whole number", text);
    if (As<float>(_link) && !Parse::Float(text))
        return fmt::format("\"{}\" is not a number", text);
    return {};
}

void InputFieldAgent::OnCreate()
{
    _input->EditEnded.Add(this, &InputFieldAgent::InputEdit);
    _input->Focused.Add(this, &InputFieldAgent::Select);
    _input->Unfocused.Add(this, &InputFieldAgent::Deselect);
}

void InputFieldAgent::Tick()
{
    if (Valid() && !_selected)
        _input->SetTextSilently(TextOf(GetValue()));
    Agent::Tick();
}

void InputFieldAgent::InputEdit()
{
    const std::string& text = _input->GetText();
    if (As<std::string>(_link))
        Edit(Value::Of(text));
    else if (const std::optional<int> whole = Parse::Int(text); whole && As<int>(_link))
        Edit(Value::Of(*whole));
    else if (const std::optional<float> number = Parse::Float(text); number && As<float>(_link))
        Edit(Value::Of(*number));
}

} // namespace PlinkardTools::MobileDebugger
