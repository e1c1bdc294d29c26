#pragma once

#include "Engine/Animation/AnimatorLayer.h"

/// Runs a state machine that poses the objects under it, between the update and the late hooks. It belongs on the
/// object that its clips' paths start from: for a model, its root.
///
/// Disabling it is a pause. Deactivating its object while it runs puts states, parameters and layer weights back to
/// how they began, so that a pooled character starts afresh. An unknown parameter or state is a warning; without a
/// controller every call does nothing.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Ref<AnimatorController> Controller() const { return _controller; }
    /// It carries on where it is when both controllers have the same state machine, and starts afresh otherwise.
    void SetController(Ref<AnimatorController> controller);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetFloat(std::string_view name, float value) { Set(name, Kind::Float, value); }
    void SetInt(std::string_view name, int value) { Set(name, Kind::Int, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { Set(name, Kind::Bool, value); }
    /// It stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { Set(name, Kind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, Kind::Trigger, 0); }

    float GetFloat(std::string_view name) { return Get(name, Kind::Float); }
    bool GetBool(std::string_view name) { return Get(name, Kind::Bool) != 0; }
    bool IsTriggerSet(std::string_view name) { return Get(name, Kind::Trigger) != 0; }

    /// Jumps to a state, "Moving" or "Base Layer.Moving", which shows at the next update. `progress` is a fraction of
    /// its clip; without one it starts from the beginning, unless it is the present state, which carries on.
    void Play(std::string_view state, std::optional<float> progress = {});

    /// Follows transitions, moves on by `seconds` times the speed and poses, enabled or not. `Update(0)` shows a jump
    /// at once.
    void Update(float seconds);

    int LayerCount() { return static_cast<int>(Layers().size()); }

    /// These throw `std::out_of_range` for a layer that it does not have.
    void SetLayerWeight(int layer, float weight);
    /// During a cross-fade, the state that is fading in.
    const std::string& CurrentState(int layer = 0);
    /// How many lengths of its clip the present state has played.
    float Progress(int layer = 0) { return static_cast<float>(Layers().at(layer).Progress()); }
    bool IsInTransition(int layer = 0) { return Layers().at(layer).IsFading(); }

    /// For menus, which move while the game stands still.
    bool unscaledTime = false;

private:
    using Kind = AnimatorStateMachine::ParameterKind;

    void OnEnable() override;
    void OnDisable() override;

    /// Null without a controller. Sets up on first use, since other components' create hooks may come before ours.
    const AnimatorStateMachine* Machine();
    std::vector<AnimatorLayer>& Layers();
    void Restart();
    void BindClips();

    AnimatorValue* Find(std::string_view name, Kind kind);
    void Set(std::string_view name, Kind kind, float number);
    float Get(std::string_view name, Kind kind);

    // Event lists pass their text as a string.
    void PlayNamed(const std::string& state) { Play(state); }
    void SetNamedTrigger(const std::string& name) { SetTrigger(name); }

    Ref<AnimatorController> _controller;
    float _speed = 1;

    Ref<const AnimatorStateMachine> _machine;
    /// The controller's revision that the layers' clips are from.
    std::optional<int> _boundRevision;
    std::vector<AnimatorValue> _values;
    std::vector<AnimatorLayer> _layers;
    AnimationRig _rig;
};
