/*
 * Builds a small form for calling a method: an editor for each parameter that has a kind of
 * editor, and a button to run it. `Load` fills `_arguments` and `_editors`, and each editor's
 * `Edited` event copies its value into its own argument. `Execute` asks every editor for
 * unreadable text before it invokes the method with those arguments. Both lists keep the order of
 * the method's parameters, so one index serves all three.
 */
#include "PlinkardTools/MobileDebugger/Editors/MethodAgent.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/Overlay/Minion.h"
#include "PlinkardTools/MobileDebugger/Overlay/MobileDebuggerGUI.h"

namespace PlinkardTools::MobileDebugger {

namespace {

/// What the editor of a parameter with no default starts from.
Value BlankValue(const Type& type)
{
    if (type.Is<std::string>())
        return Value::Of(std::string("string"));
    // An enumeration starts on its first name, which is also where `DropAgent` starts, so the
    // argument matches what is shown before anything is chosen.
    return type.enumerators.empty() ? type.NewValue() : EnumeratorAt(type, 0);
}

} // namespace

REGISTER_TYPE(MethodAgent);

void MethodAgent::Describe(TypeBuilder<MethodAgent>& type)
{
    type.Base<Agent>();
    type.Field("ExecuteButton", &MethodAgent::_executeButton).With(Required{});
}

void MethodAgent::Load(const Method& method, Ref<Component> component, const MobileDebugger::Command& command)
{
    // The method's name takes the place of a field's, and so `FieldName` gives it for the title
    // and the warning.
    SetTarget(component, method.name);
    _method = &method;
    _description = command.description;
    _arguments.clear();
    _editors.clear();
    for (const Parameter& parameter : method.parameters)
        AddParameter(parameter);

    Agent::Load();
    // The parameter editors have just been added as children after the button, so it is moved to
    // the end to come below them.
    _executeButton->GetTransform().SetAsLastSibling();
}

void MethodAgent::ApplySettings(const Settings& settings)
{
    Agent::ApplySettings(settings);
    Title()->SetText(Format::Composite("<size={0}>{1}</size>\n<size={2}><color=#808080>{3}</size>",
                                       settings.ScaledHeaderFontSize(), FieldName(), settings.ScaledParagraphFontSize(),
                                       _description));
}

void MethodAgent::OnCreate()
{
    _executeButton->Clicked.Add(this, &MethodAgent::Execute);
}

void MethodAgent::Tick()
{
    // The settings are applied anew each frame, so a changed font size shows at once.
    // `Agent::Tick` is not called, unlike in the other editors that override `Tick`.
    if (GetMinion())
        ApplySettings(GetMinion()->Ui().GetSettings());
}

void MethodAgent::AddParameter(const Parameter& parameter)
{
    const std::size_t index = _arguments.size();
    _arguments.push_back(parameter.defaultValue);
    const Ref<Agent> editor = GetMinion()->Ui().Templates().CreateForParameter(*parameter.type);
    // Added even when null, or the indexes of later parameters would no longer match.
    _editors.push_back(editor);
    if (!editor)
        return;

    if (!_arguments[index])
        _arguments[index] = BlankValue(*parameter.type);
    editor->Self().SetParent(Self(), Keep::Local);
    editor->Link(parameter.name, _arguments[index], parameter.attributes.Find<Range>());
    editor->Load();
    // Captures the index and not a reference to the argument, because adding further parameters
    // can move the vector's elements.
    editor->Edited.Add(this, [this, index, editor] { _arguments[index] = editor->GetValue(); });
}

void MethodAgent::Execute()
{
    // Run with the last value that could be read, the command would do what nobody asked for.
    for (std::size_t index = 0; index < _editors.size(); ++index) {
        // The first problem stops the run. A parameter with no editor has nothing typed and so
        // cannot raise one.
        if (const std::string problem = _editors[index] ? _editors[index]->Unreadable() : ""; !problem.empty()) {
            Log::Warning("{} was not run: for its {}, {}", FieldName(), _method->parameters[index].name, problem);
            return;
        }
    }
    Log::Guard(this, [this] { _method->Invoke(&*Target(), _arguments); });
}

} // namespace PlinkardTools::MobileDebugger
