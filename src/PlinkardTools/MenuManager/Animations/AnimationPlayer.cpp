/*
 * Two scene components pass the assets in their fields to AnimationService, which plays them on
 * the component's element and reports the end through the base class's callback. The Play
 * overloads that take assets store them first, so a later plain Play repeats them.
 */
#include "PlinkardTools/MenuManager/Animations/AnimationPlayer.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(AnimationPlayer);

void AnimationPlayer::Describe(TypeBuilder<AnimationPlayer>& type)
{
    type.Base<ElementAnimationComponent>();
    // Each plays nothing until it is given an animation.
    type.Field("AnimationToPlay", &AnimationPlayer::AnimationToPlay).With(Optional{});
    type.Field("OverrideDelay", &AnimationPlayer::OverrideDelay);
    type.Field("Delay", &AnimationPlayer::Delay).With(Ranges::Duration);
}

void AnimationPlayer::Play()
{
    // The 0 passed without OverrideDelay makes the instance use the asset's own delay.
    if (AnimationToPlay)
        AnimationService::Play(TakeElement(), AnimationToPlay, OverrideDelay ? Delay : 0, EndCallBack());
}

void AnimationPlayer::Play(Ref<AnimationSettings> newAnimation)
{
    AnimationToPlay = newAnimation;
    Play();
}

REGISTER_TYPE(AnimationSequencePlayer);

void AnimationSequencePlayer::Describe(TypeBuilder<AnimationSequencePlayer>& type)
{
    type.Base<ElementAnimationComponent>();
    type.Field("AnimationsToPlay", &AnimationSequencePlayer::AnimationsToPlay).With(Optional{});
}

void AnimationSequencePlayer::Play()
{
    // An empty list is left out here quietly; the service would log a warning for it.
    if (!AnimationsToPlay.empty())
        AnimationService::Play(TakeElement(), AnimationsToPlay, EndCallBack());
}

void AnimationSequencePlayer::Play(AnimationList newAnimations)
{
    AnimationsToPlay = std::move(newAnimations);
    Play();
}

} // namespace PlinkardTools::Menus::Animations
