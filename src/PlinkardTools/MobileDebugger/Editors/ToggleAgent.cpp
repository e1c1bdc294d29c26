/*
 * Sets a switch from the flag on loading and writes each press back through `Edit`, with no
 * per-frame refresh of its own.
 */
#include "PlinkardTools/MobileDebugger/Editors/ToggleAgent.h"

#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(ToggleAgent);

void ToggleAgent::Describe(TypeBuilder<ToggleAgent>& type)
{
    type.Base<Agent>();
    type.Field("NiceToggle", &ToggleAgent::_niceToggle).With(Required{});
}

void ToggleAgent::Load()
{
    Agent::Load();
    const Value value = GetValue();
    const bool* flag = As<bool>(value);
    // An empty value, or one that is no flag, shows as off.
    _niceToggle->Initialize(flag && *flag);
}

void ToggleAgent::OnCreate()
{
    _niceToggle->pressed.Add(this, [this](bool isOn) { Edit(Value::Of(isOn)); });
}

} // namespace PlinkardTools::MobileDebugger
