/*
 * Builds the group of editors for one component from its scan record. `Load` makes the method
 * editors first and then the field editors; each passes through `Adopt`, which links it to this
 * group, gives it a parent and lists it. Folding switches the listed editors off and on, while the
 * header and the group itself stay.
 */
#include "PlinkardTools/MobileDebugger/Overlay/Minion.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Core/Text/TypeName.h"
#include "Engine/Engine.h"
#include "Engine/UI/Layout/Layout.h"
#include "PlinkardTools/MobileDebugger/Editors/MethodAgent.h"
#include "PlinkardTools/MobileDebugger/Overlay/MobileDebuggerGUI.h"

namespace PlinkardTools::MobileDebugger {

namespace {

/// Of a field's editor, at a size of 1.
constexpr Vec2 CellSize{400, 200};

} // namespace

REGISTER_TYPE(Minion);

void Minion::Describe(TypeBuilder<Minion>& type)
{
    type.Field("Title", &Minion::_title).With(Optional{});
    type.Field("FieldLayout", &Minion::_fieldLayout).With(Required{});
    type.Field("FoldIconRT", &Minion::_foldIcon).With(Required{});
    type.Method("ToggleFold", &Minion::ToggleFold);
}

void Minion::Load(MobileDebuggerGUI& ui, const MobileDebugger::Minion& record)
{
    // `AddMethod` and `AddField` reach the templates and settings through `_ui`, and the title
    // needs `_className`, so both are set before anything else.
    _ui = ui;
    _className = record.mono->GetType().name;
    for (const MobileDebugger::MethodReference& method : record.methods)
        AddMethod(*record.mono, method);
    for (const MobileDebugger::FieldReference& field : record.fields)
        AddField(*record.mono, field);
    ApplySettings(ui.GetSettings());
}

void Minion::ApplySettings(const Settings& settings)
{
    // The title is composed again from the stored name at each change of size. With a header size
    // of 21 and a `Size` of 0.75 it is written at 15.75, and a cell measures 300 by 150.
    _title->SetText(Format::Composite("<size={0}><b>{1}</b></size>", settings.ScaledHeaderFontSize(), _className));
    _fieldLayout->cellSize = CellSize * settings.Size;
}

MobileDebuggerGUI& Minion::Ui() const
{
    return *_ui;
}

void Minion::Fold(bool folded)
{
    _folded = folded;
    for (const Ref<Agent>& agent : _agents)
        agent->GetSceneObject().SetActive(!folded);
    _foldIcon->SetLocalEulerAngles({0, 0, folded ? 0 : -90});
}

void Minion::ToggleFold()
{
    Fold(!_folded);
    // Switching editors changes the height of the group, so it is laid out at once, and the
    // overlay around it in the next frame.
    Layout::Rebuild(GetTransform());
    _ui->CallRebuild();
}

void Minion::AddMethod(Component& component, const MobileDebugger::MethodReference& method)
{
    const Ref<MethodAgent> agent = _ui->Templates().CreateForMethod();
    if (!agent) {
        Log::Info("Something went wrong when referencing {}", FullTypeName(typeid(method)));
        return;
    }
    // A method's editor is adopted before it loads, whereas a field's editor comes from
    // `CreateAgent` already loaded.
    Adopt(*agent, GetTransform());
    agent->Load(*method.info, component, method.attribute);
}

void Minion::AddField(Component& component, const MobileDebugger::FieldReference& field)
{
    const Ref<Agent> agent = _ui->CreateAgent(component, field.field, field.attribute);
    if (!agent) {
        Log::Info("{} isn't supported (yet) in the Kelvo inspector.", FindValue(component, field.field).type->fullName);
        return;
    }
    Adopt(*agent, _fieldLayout->GetTransform());
    agent->ApplySettings(_ui->GetSettings());
}

void Minion::Adopt(Agent& agent, Transform& holder)
{
    agent.SetMinion(this);
    agent.Self().SetParent(holder, Keep::Local);
    _agents.push_back(agent);
}

} // namespace PlinkardTools::MobileDebugger
