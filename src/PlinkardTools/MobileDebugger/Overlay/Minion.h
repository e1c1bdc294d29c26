#pragma once

#include "Engine/UI/Layout/GridLayoutGroup.h"
#include "PlinkardTools/MobileDebugger/Editors/Agent.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

namespace PlinkardTools::MobileDebugger {

class MobileDebuggerGUI;

/// The editors of one component, under a header that folds them away.
class Minion final : public Component {
public:
    static void Describe(TypeBuilder<Minion>& type);

    /// Makes an editor for each of the record's commands, and logs those that can have none.
    void Load(MobileDebuggerGUI& ui, const MobileDebugger::Minion& record);
    void ApplySettings(const Settings& settings);

    MobileDebuggerGUI& Ui() const;
    /// Those of the methods, then those of the fields.
    const std::vector<Ref<Agent>>& Agents() const { return _agents; }
    void Remove(Ref<Agent> agent) { std::erase(_agents, agent); }

    void Fold(bool folded);
    void ToggleFold();

private:
    void AddMethod(Component& component, const MobileDebugger::MethodReference& method);
    void AddField(Component& component, const MobileDebugger::FieldReference& field);
    void Adopt(Agent& agent, Transform& holder);

    Ref<Text> _title;
    Ref<GridLayoutGroup> _fieldLayout;
    Ref<RectTransform> _foldIcon;

    Ref<MobileDebuggerGUI> _ui;
    std::string _className;
    std::vector<Ref<Agent>> _agents;
    bool _folded = false;
};

} // namespace PlinkardTools::MobileDebugger
