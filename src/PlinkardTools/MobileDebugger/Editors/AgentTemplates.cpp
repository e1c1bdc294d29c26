/*
 * Chooses the editor for a value by its type and hands out an active copy of the matching
 * template. For a field, a float or an integer goes by the range and step in its command, a colour
 * has an editor of its own, and the rest falls through to the choice made for a parameter. A
 * slider or counter is given its range or step here, before it has a target. Setting the target,
 * and the plain `Load` after it, are left to the caller.
 */
#include "PlinkardTools/MobileDebugger/Editors/AgentTemplates.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MobileDebugger/Editors/CounterAgent.h"
#include "PlinkardTools/MobileDebugger/Editors/MethodAgent.h"
#include "PlinkardTools/MobileDebugger/Editors/SliderAgent.h"

namespace PlinkardTools::MobileDebugger {

namespace {

/// A range whose square is below this was never set.
constexpr float UnsetRange = 9.9999994e-11f;

/// Empty when the template holds no such editor.
template <class T = Agent>
Ref<T> Create(Ref<SceneObject> original)
{
    const Ref<T> editor = original->GetComponent<T>();
    if (!editor)
        return {};
    const Ref<T> copy = Instantiate(editor);
    // The copy is switched on here, so a template may itself be kept inactive.
    copy->GetSceneObject().SetActive(true);
    return copy;
}

} // namespace

void AgentTemplates::Describe(TypeBuilder<AgentTemplates>& type)
{
    type.Field("ToggleAgent", &AgentTemplates::toggle).With(Required{});
    type.Field("FieldAgent", &AgentTemplates::field).With(Required{});
    type.Field("DropAgent", &AgentTemplates::drop).With(Required{});
    type.Field("SliderAgent", &AgentTemplates::slider).With(Required{});
    type.Field("CounterAgent", &AgentTemplates::counter).With(Required{});
    type.Field("VectorAgent", &AgentTemplates::vector).With(Required{});
    type.Field("ColorAgent", &AgentTemplates::color).With(Required{});
    type.Field("MethodAgent", &AgentTemplates::method).With(Required{});
}

Ref<Agent> AgentTemplates::CreateForField(const Type& type, const MobileDebugger::Command& command) const
{
    if (type.Is<float>())
        return CreateForNumber(command.rangeFloat, command.stepFloat);
    // The step travels as a float, which holds integers exactly up to 16777216, and `CounterAgent`
    // rounds it back.
    if (type.Is<int>())
        return CreateForNumber(command.rangeInt, static_cast<float>(command.stepInt));
    if (type.Is<Color>())
        return Create(color);
    // Only a field gets a colour editor: a parameter of type `Color` comes out of this call's
    // choices with none.
    return CreateForParameter(type);
}

Ref<Agent> AgentTemplates::CreateForParameter(const Type& type) const
{
    if (type.Is<float>() || type.Is<int>() || type.Is<std::string>())
        return Create(field);
    if (type.Is<bool>())
        return Create(toggle);
    // Each enumeration is a type of its own, so they are told by kind and not by `Is`.
    if (type.kind == Type::Kind::Enum)
        return Create(drop);
    if (type.Is<Vec2>() || type.Is<Vec3>())
        return Create(vector);
    return {};
}

Ref<MethodAgent> AgentTemplates::CreateForMethod() const
{
    return Create<MethodAgent>(method);
}

Ref<Agent> AgentTemplates::CreateForNumber(Vec2 range, float step) const
{
    // The squared length tells whether either end is set: 0 to 10 gives 100 and -1 to 1 gives 2,
    // while 0 to 0 gives 0 and counts as no range. A range wins over a step.
    if (glm::dot(range, range) >= UnsetRange) {
        const Ref<SliderAgent> editor = Create<SliderAgent>(slider);
        if (editor)
            editor->Load(range.x, range.y);
        return editor;
    }
    if (step != 0) {
        const Ref<CounterAgent> editor = Create<CounterAgent>(counter);
        if (editor)
            editor->Load(step);
        return editor;
    }
    return Create(field);
}

} // namespace PlinkardTools::MobileDebugger
