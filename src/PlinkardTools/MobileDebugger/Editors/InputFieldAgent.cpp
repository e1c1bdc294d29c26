/*
 * Turns typed text into a value of the type that the editor was loaded with. When typing ends,
 * `InputEdit` asks `Unreadable` for a problem and only then parses the text and calls `Edit`.
 * While the box is not focused and there is a target, `Tick` writes the field's current value into
 * it. `Load` must come first, since both the check and the parsing go by the type in `_link`.
 */
#include "PlinkardTools/MobileDebugger/Editors/InputFieldAgent.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(InputFieldAgent);

void InputFieldAgent::Describe(TypeBuilder<InputFieldAgent>& type)
{
    type.Base<Agent>();
    type.Field("Input", &InputFieldAgent::_input).With(Required{});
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
    if (As<int>(_link)) {
        // Cut to the ends of `int`, so that 3000000000 is reported as out of range even when the
        // field declares no limits.
        const Range allowed = Allowed().Within(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        const std::optional<int> whole = Parse::Int(text);
        // The double is the second try, for text that `Parse::Int` refuses. 3000000000 is whole
        // but not allowed, so it passes on to the range message; 1.5 fails as not whole; and a
        // number that reads only as a double yet lies in range is refused as well.
        const std::optional<double> number = whole ? std::optional<double>(*whole) : Parse::Double(text);
        // A whole number too long for an integer is no less a whole number.
        if (!number || std::trunc(*number) != *number || (!whole && allowed.Holds(*number)))
            return fmt::format("\"{}\" is not a whole number", text);
        if (!allowed.Holds(*number))
            return fmt::format("\"{}\" is out of range: it must be {}", text, allowed.Describe());
    }
    if (As<float>(_link)) {
        const std::optional<float> number = Parse::Float(text);
        if (!number)
            return fmt::format("\"{}\" is not a number", text);
        if (!Allowed().Holds(*number))
            return fmt::format("\"{}\" is out of range: it must be {}", text, Allowed().Describe());
    }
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
    // Refreshing during typing would overwrite the text. A linked editor is not refreshed at all,
    // so unreadable text stays there for `Unreadable` to report.
    if (Valid() && !_selected)
        _input->SetTextSilently(TextOf(GetValue()));
    Agent::Tick();
}

void InputFieldAgent::InputEdit()
{
    // What cannot be read changes nothing, and stays to be shown until it is mended.
    if (!Unreadable().empty())
        return;
    const std::string& text = _input->GetText();
    // A text is taken first, so "12" stays text in a text field. In a float field "12" also parses
    // as an integer, but `As<int>` is null there and the float branch takes it.
    if (As<std::string>(_link))
        Edit(Value::Of(text));
    else if (const std::optional<int> whole = Parse::Int(text); whole && As<int>(_link))
        Edit(Value::Of(*whole));
    else if (const std::optional<float> number = Parse::Float(text); number && As<float>(_link))
        Edit(Value::Of(*number));
}

} // namespace PlinkardTools::MobileDebugger
