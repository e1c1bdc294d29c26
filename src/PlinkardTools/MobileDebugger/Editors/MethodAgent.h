#pragma once

#include "PlinkardTools/MobileDebugger/Editors/Agent.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

namespace PlinkardTools::MobileDebugger {

/// A button that calls a method, under an editor for each of its parameters. Unlike a field's editor, it stays when
/// its component has gone.
class MethodAgent final : public Agent {
public:
    static void Describe(TypeBuilder<MethodAgent>& type);

    using Agent::Load;
    /// It must have been given its group.
    void Load(const Method& method, Ref<Component> component, const MobileDebugger::Command& command);
    void ApplySettings(const Settings& settings) override;

private:
    void OnCreate() override;
    void Tick() override;

    void AddParameter(const Parameter& parameter);
    void Execute();

    Ref<Button> _executeButton;

    /// Descriptions last for the whole run.
    const Method* _method = nullptr;
    /// Empty for a parameter that has neither an editor nor a default.
    std::vector<Value> _arguments;
    /// Null for a parameter with no editor.
    std::vector<Ref<Agent>> _editors;
    std::string _description;
};

} // namespace PlinkardTools::MobileDebugger
