#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <map>

/// Another controller with some of its clips swapped. A slot is known by the name of the state machine's own clip.
/// A change shows in the animators that run it at their next update, and leaves them in their states.
class AnimatorOverrideController final : public AnimatorController {
public:
    struct Pair {
        Ref<AnimationClip> original;
        /// Empty when this controller does not swap it.
        Ref<AnimationClip> replacement;
    };

    static void Describe(TypeBuilder<AnimatorOverrideController>& type);

    /// A new one with no overrides of its own. It lives until the caller destroys it.
    static Ref<AnimatorOverrideController> Over(Ref<AnimatorController> base);

    Ref<AnimatorController> Base() const { return _base; }

    /// One pair to each of the machine's clips.
    std::vector<Pair> Overrides() const;
    void ApplyOverrides(std::span<const Pair> pairs);

    /// Empty when the machine has no clip of that name.
    std::optional<Pair> FindOverride(std::string_view originalName) const;
    /// An empty replacement ends the override. False when the machine has no clip of that name.
    bool SetOverride(std::string_view originalName, Ref<AnimationClip> replacement);

    const AnimatorStateMachine& Machine() const override { return _base->Machine(); }
    Ref<AnimationClip> ClipFor(Ref<AnimationClip> original) const override;
    int Revision() const override { return _revision + _base->Revision(); }

private:
    void Check() const;
    Ref<AnimationClip> ReplacementOf(const AnimationClip& original) const;

    Ref<AnimatorController> _base;
    std::map<std::string, Ref<AnimationClip>> _overrides;
    int _revision = 0;
};
