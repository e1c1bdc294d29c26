/*
 * Edits a vector of two or three axes through one number input for each. `Load` splits the vector
 * among the inputs, which are linked and so hold their own numbers. An edit in any of them makes
 * `Compile` gather the axes in use and write the whole vector. `_count`, set on loading, says how
 * many are in use.
 */
#include "PlinkardTools/MobileDebugger/Editors/VectorAgent.h"

#include "Engine/Engine.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(VectorAgent);

void VectorAgent::Describe(TypeBuilder<VectorAgent>& type)
{
    type.Base<Agent>();
    type.Field("Inputs", &VectorAgent::_inputs).With(Required{});
    type.Check(&VectorAgent::Check);
}

void VectorAgent::Load()
{
    // Hides all three first, since `LoadInputs` shows only those it needs and a flat vector must
    // leave the third hidden.
    Clear();
    Agent::Load();
    const Value value = GetValue();
    if (const Vec2* flat = As<Vec2>(value))
        LoadInputs({*flat, 0}, 2);
    else if (const Vec3* vector = As<Vec3>(value))
        LoadInputs(*vector, 3);
}

std::string VectorAgent::Unreadable() const
{
    // Only the axes in use are asked, and the first problem found is the one reported.
    for (int axis = 0; axis < _count; ++axis) {
        if (std::string problem = _inputs[axis]->Unreadable(); !problem.empty())
            return problem;
    }
    return {};
}

void VectorAgent::OnCreate()
{
    for (const Ref<InputFieldAgent>& input : _inputs)
        input->Edited.Add(this, &VectorAgent::Compile);
}

void VectorAgent::Check() const
{
    // `LoadInputs` and `Compile` index the list up to the third place without a check of their
    // own.
    if (_inputs.size() != 3)
        throw std::invalid_argument("\"Inputs\" must list one for each of the three axes");
}

void VectorAgent::Clear()
{
    for (const Ref<InputFieldAgent>& input : _inputs)
        input->GetSceneObject().SetActive(false);
}

void VectorAgent::LoadInputs(Vec3 vector, int count)
{
    _count = count;
    for (int axis = 0; axis < count; ++axis) {
        InputFieldAgent& input = *_inputs[axis];
        input.GetSceneObject().SetActive(true);
        input.Link(input.Name(), Value::Of(vector[axis]));
        input.Load();
    }
}

void VectorAgent::Compile()
{
    Vec3 vector;
    for (int axis = 0; axis < _count; ++axis)
        vector[axis] = NumberOf(_inputs[axis]->GetValue()).value_or(0);
    // The type written must match the one loaded. With two axes, `Vec2(vector)` keeps x and y and
    // drops the third component, which the loop has not set.
    Edit(_count == 3 ? Value::Of(vector) : Value::Of(Vec2(vector)));
}

} // namespace PlinkardTools::MobileDebugger
