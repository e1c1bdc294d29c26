#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

namespace PlinkardTools::MobileDebugger {

class Agent;
class MethodAgent;

/// The template of each kind of editor, and which kind edits what. An editor comes active, with no parent and not yet
/// loaded; a type that no kind edits gets none.
struct AgentTemplates {
    static void Describe(TypeBuilder<AgentTemplates>& type);

    Ref<Agent> CreateForField(const Type& type, const MobileDebugger::Command& command) const;
    Ref<Agent> CreateForParameter(const Type& type) const;
    Ref<MethodAgent> CreateForMethod() const;

    Ref<SceneObject> toggle;
    Ref<SceneObject> field;
    Ref<SceneObject> drop;
    Ref<SceneObject> slider;
    Ref<SceneObject> counter;
    Ref<SceneObject> vector;
    Ref<SceneObject> color;
    Ref<SceneObject> method;

private:
    Ref<Agent> CreateForNumber(Vec2 range, float step) const;
};

} // namespace PlinkardTools::MobileDebugger
