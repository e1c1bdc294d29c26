#pragma once

#include "PlinkardTools/MenuManager/Animations/AnimationComponent.h"

namespace PlinkardTools::Menus::Animations {

/// Plays one animation asset on its own element. Its end is the end of the first pass.
class AnimationPlayer final : public ElementAnimationComponent {
public:
    static void Describe(TypeBuilder<AnimationPlayer>& type);

    void Play() override;
    void Play(Ref<AnimationSettings> newAnimation);

    Ref<AnimationSettings> AnimationToPlay;
    /// Waits `Delay`, if that is above 0, in place of the asset's own delay.
    bool OverrideDelay = false;
    float Delay = 0;
};

/// Plays a list of animation assets in turn on its own element. Its end is the end of the last.
class AnimationSequencePlayer final : public ElementAnimationComponent {
public:
    static void Describe(TypeBuilder<AnimationSequencePlayer>& type);

    void Play() override;
    void Play(AnimationList newAnimations);

    AnimationList AnimationsToPlay;
};

} // namespace PlinkardTools::Menus::Animations
