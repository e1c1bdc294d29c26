/*
 * Lists the names of an enumeration and turns the chosen place back into a value. `Load` keeps the
 * type and fills the list in the order of its enumerators, so that the dropdown's index is also
 * the index that `EnumeratorAt` takes. `Load` must therefore come before any choice.
 */
#include "PlinkardTools/MobileDebugger/Editors/DropAgent.h"

#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(DropAgent);

void DropAgent::Describe(TypeBuilder<DropAgent>& type)
{
    type.Base<Agent>();
    type.Field("Dropdown", &DropAgent::_dropdown).With(Required{});
    type.Field("Content", &DropAgent::_content).With(Required{});
}

void DropAgent::Load()
{
    constexpr float OptionHeight = 100;

    Agent::Load();
    _enumeration = GetValue().type;
    std::vector<std::string> names;
    if (_enumeration) {
        for (const Type::Enumerator& enumerator : _enumeration->enumerators)
            names.push_back(enumerator.name);
    }
    // Four names make the list 400 high. The size is read first, as the move below takes the names
    // away.
    _content->SetSize(1, OptionHeight * static_cast<float>(names.size()));
    _dropdown->SetOptions(std::move(names));
}

void DropAgent::OnCreate()
{
    _dropdown->ValueChanged.Add(this, &DropAgent::DropEdit);
}

void DropAgent::DropEdit()
{
    Edit(EnumeratorAt(*_enumeration, _dropdown->GetValue()));
}

} // namespace PlinkardTools::MobileDebugger
