#pragma once

#include "Engine/Animation/AnimationRig.h"
#include "Engine/Animation/AnimatorStateMachine.h"

/// The present value of one of an animator's parameters.
struct AnimatorValue {
    AnimatorStateMachine::ParameterKind kind{};
    float number = 0;
    /// A trigger that a layer has acted on. It is cleared once every layer has had its chance.
    bool isUsedUp = false;
};

/// One animator's way through one layer of its state machine: the present state, and those still fading out.
class AnimatorLayer {
public:
    using Layer = AnimatorStateMachine::Layer;

    /// Looks up the clip of each state. Where the layer stands does not change.
    void Bind(const Layer& layer, const AnimatorController& controller, const Transform& root, AnimationRig& rig);

    void JumpTo(int state, double progress);
    /// Takes the first transition that is due, if any.
    void FollowTransitions(const Layer& layer, std::span<AnimatorValue> values);
    void Advance(const Layer& layer, std::span<const AnimatorValue> values, float seconds);
    void Mix(const Layer& layer, std::span<const AnimatorValue> values, AnimationRig& rig) const;

    int State() const { return _playing[0].state; }
    double Progress() const { return _playing[0].progress; }
    bool IsFading() const { return _playingCount > 1; }

    float weight = 1;

private:
    struct Motion {
        Ref<AnimationClip> clip;
        AnimationRig::Binding binding = AnimationRig::Binding::None;
    };

    struct Playing {
        int state = 0;
        /// In lengths of its clip.
        double progress = 0;
        /// How far it has faded in over the older ones, and in how many seconds it does.
        float fade = 1;
        float fadeDuration = 0;
    };

    bool IsDue(const AnimatorStateMachine::Transition& transition, std::span<const AnimatorValue> values) const;
    void Take(const AnimatorStateMachine::Transition& transition, std::span<AnimatorValue> values);

    /// One to each state.
    std::vector<Motion> _motions;
    /// The newest first. Having several lets a cross-fade be interrupted without a jerk.
    std::array<Playing, 4> _playing{};
    int _playingCount = 1;
};
