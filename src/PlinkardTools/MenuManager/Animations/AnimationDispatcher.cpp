/*
 * Plays a list of animations together by handing each member's target and setting to
 * `AnimationService`, and stops them by target.
 */
#include "PlinkardTools/MenuManager/Animations/AnimationDispatcher.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

// `EndCallBack` is not registered here, so it has to be set from code.
void AnimationDispatcher::DispatchMember::Describe(TypeBuilder<DispatchMember>& type)
{
    // A member without both plays nothing.
    type.Field("Target", &DispatchMember::Target).With(Optional{});
    type.Field("Setting", &DispatchMember::Setting).With(Optional{});
    type.Field("OverrideDelay", &DispatchMember::OverrideDelay);
    type.Field("Delay", &DispatchMember::Delay).With(Ranges::Duration);
}

void AnimationDispatcher::DispatchMember::Play() const
{
    // `Delay` counts only with `OverrideDelay` on: a `Delay` of 2 with the flag off is passed as
    // 0.
    if (Target && Setting)
        AnimationService::Play(Target, Setting, OverrideDelay ? Delay : 0, EndCallBack);
}

void AnimationDispatcher::DispatchMember::Stop() const
{
    // Goes by the target alone, without looking at the setting.
    AnimationService::Stop(Target);
}

REGISTER_TYPE(AnimationDispatcher);

void AnimationDispatcher::Describe(TypeBuilder<AnimationDispatcher>& type)
{
    type.Base<AnimationComponent>();
    type.Field("Dispatch", &AnimationDispatcher::Dispatch).With(Optional{});
}

void AnimationDispatcher::Play()
{
    for (const DispatchMember& member : Dispatch)
        member.Play();
}

void AnimationDispatcher::Play(std::vector<DispatchMember> dispatch)
{
    // The new list replaces the old one for good, so later calls to `Play` and `Stop`, those on
    // enable and disable included, act on it.
    Dispatch = std::move(dispatch);
    Play();
}

void AnimationDispatcher::Stop()
{
    for (const DispatchMember& member : Dispatch)
        member.Stop();
}

} // namespace PlinkardTools::Menus::Animations
