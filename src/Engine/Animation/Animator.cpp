/*
 * Drives the layers of a state machine and poses through one rig. The frame system updates the
 * enabled animators; each update binds clips if needed, lets every layer follow transitions,
 * advance and mix, then clears used triggers and writes the pose. `_values` and `_layers` run
 * parallel to the machine's parameters and layers, so their indices are shared. Code that needs
 * them goes through `Machine()` first, which sets them up again when the machine has changed.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Roster.h"
#include "Engine/Engine.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

Roster<Animator> animators;

const FrameSystem animatorSystem(FramePhase::Animation, [] {
    animators.ForEach([](Animator& each) { each.Update(each.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
});

/// "Moving" for "Base Layer.Moving" in the layer of that name.
std::string_view WithoutLayer(std::string_view state, std::string_view layer)
{
    // The dot must follow at once, so that a layer "Base" does not claim "Base Layer.Moving".
    const bool isQualified = state.starts_with(layer) && state.substr(layer.size()).starts_with('.');
    return isQualified ? state.substr(layer.size() + 1) : state;
}

} // namespace

REGISTER_TYPE(Animator);

void Animator::Describe(TypeBuilder<Animator>& type)
{
    // Without one it stands still, and a parameter set on it is a warning.
    type.Field("controller", &Animator::_controller).With(Optional{});
    type.Field("speed", &Animator::_speed).With(Ranges::Rate);
    type.Field("unscaledTime", &Animator::unscaledTime);
    type.Method("Play", &Animator::PlayNamed);
    type.Method("SetTrigger", &Animator::SetNamedTrigger);
}

void Animator::OnEnable()
{
    animators.Add(*this);
}

void Animator::OnDisable()
{
    animators.Remove(*this);
    // An object that is still active means that only the component was disabled, which keeps its
    // state. `Restart` reads `_machine`, so there must be one.
    if (!GetSceneObject().IsActiveInHierarchy() && _machine)
        Restart();
}

void Animator::SetController(Ref<AnimatorController> controller)
{
    _controller = controller;
    // Two controllers may have the same revision number, so the old one must not count for the
    // new. `_machine` is left for `Machine()` to compare, which keeps the states if it is the
    // same.
    _boundRevision.reset();
}

void Animator::Play(std::string_view state, std::optional<float> progress)
{
    const AnimatorStateMachine* machine = Machine();
    if (!machine)
        return;

    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const auto& layer = machine->Layers()[i];
        const int index = AnimatorStateMachine::IndexOfState(layer, WithoutLayer(state, layer.name));
        // The first layer with such a state takes the jump, which also ends any cross-fade there.
        if (index >= 0)
            return _layers[i].JumpTo(index, progress.value_or(index == _layers[i].State() ? _layers[i].Progress() : 0));
    }
    Log::Warning("The animator of {} has no state \"{}\"", Path(), state);
}

void Animator::Update(float seconds)
{
    const AnimatorStateMachine* machine = Machine();
    if (!machine)
        return;
    BindClips();
    _rig.Prefetch();

    for (std::size_t i = 0; i < _layers.size(); ++i) {
        const auto& layer = machine->Layers()[i];
        _layers[i].FollowTransitions(layer, _values);
        _layers[i].Advance(layer, _values, seconds * _speed);
        // The first layer needs no call, as its base is already rest.
        if (i > 0)
            _rig.NextLayer();
        _layers[i].Mix(layer, _values, _rig);
    }
    // Cleared only after every layer has run, so that one trigger can serve several layers in an
    // update. It comes before `Apply`, whose hooks may set a trigger for the next update.
    for (AnimatorValue& value : _values) {
        if (std::exchange(value.isUsedUp, false))
            value.number = 0;
    }
    _rig.Apply();
}

void Animator::SetLayerWeight(int layer, float weight)
{
    Layers().at(layer).weight = Math::Clamp01(weight);
}

const std::string& Animator::CurrentState(int layer)
{
    // `Layers()` sets up `_machine`, and `at` throws when there are no layers, so the next line
    // has a machine to read.
    const int state = Layers().at(layer).State();
    return _machine->Layers()[layer].states[state].name;
}

const AnimatorStateMachine* Animator::Machine()
{
    const AnimatorStateMachine* machine = _controller ? &_controller->Machine() : nullptr;
    if (!machine) {
        // Forgetting the machine makes it start afresh if a controller brings it back.
        _machine = {};
        _layers.clear();
    } else if (_machine != machine) {
        _machine = machine;
        _boundRevision.reset();
        Restart();
    }
    return machine;
}

std::vector<AnimatorLayer>& Animator::Layers()
{
    Machine();
    return _layers;
}

void Animator::Restart()
{
    _values.clear();
    for (const auto& [name, parameter] : _machine->Parameters())
        _values.push_back({parameter.kind, parameter.value});

    _layers.resize(_machine->Layers().size());
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        // The first state of a layer is the one it starts in.
        _layers[i].JumpTo(0, 0);
        _layers[i].weight = Math::Clamp01(_machine->Layers()[i].weight);
    }
}

void Animator::BindClips()
{
    const int revision = _controller->Revision();
    if (_boundRevision == revision)
        return;
    // What is playing is not touched, so a swapped clip carries on at the same progress.
    for (std::size_t i = 0; i < _layers.size(); ++i)
        _layers[i].Bind(_machine->Layers()[i], *_controller, GetTransform(), _rig);
    _boundRevision = revision;
}

AnimatorValue* Animator::Find(std::string_view name, Kind kind)
{
    const AnimatorStateMachine* machine = Machine();
    if (!machine)
        return nullptr;
    // A parameter of another kind counts as missing. The pointer holds only until `Restart`
    // refills `_values`.
    if (const int index = machine->IndexOfParameter(name); index >= 0 && _values[index].kind == kind)
        return &_values[index];
    Log::Warning("The animator of {} has no parameter \"{}\" of that kind", Path(), name);
    return nullptr;
}

void Animator::Set(std::string_view name, Kind kind, float number)
{
    if (AnimatorValue* value = Find(name, kind))
        value->number = number;
}

float Animator::Get(std::string_view name, Kind kind)
{
    const AnimatorValue* value = Find(name, kind);
    return value ? value->number : 0;
}
