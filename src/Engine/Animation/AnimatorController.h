#pragma once

#include "Engine/Animation/AnimationClip.h"

class AnimatorStateMachine;

/// What an animator runs: a state machine, or an override controller that swaps the clips of one.
class AnimatorController : public Asset {
public:
    virtual const AnimatorStateMachine& Machine() const = 0;

    /// What is played in place of one of the machine's own clips.
    virtual Ref<AnimationClip> ClipFor(Ref<AnimationClip> original) const = 0;

    /// Changes whenever an answer of `ClipFor` may have.
    virtual int Revision() const = 0;

    /// The clips that it plays, in the order of the machine's states.
    std::vector<Ref<AnimationClip>> Clips() const;
};
