#pragma once

#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

#include <span>

namespace PlinkardTools::Menus::Animations {

/// Ways to animate elements that read from the element's side.
namespace AnimationExtends {

inline auto PlayAnimation(Ref<RectTransform> rt, Ref<AnimationSettings> settings, Action endCallBack = {})
{
    return AnimationService::Play(rt, settings, std::move(endCallBack));
}

inline auto PlayAnimation(Ref<RectTransform> rt, Ref<AnimationSettings> settings, float delay, Action endCallBack = {})
{
    return AnimationService::Play(rt, settings, delay, std::move(endCallBack));
}

inline auto PlayAnimationSequence(Ref<RectTransform> rt, AnimationList animationsToPlay, Action endCallBack = {})
{
    return AnimationService::Play(rt, std::move(animationsToPlay), std::move(endCallBack));
}

inline auto PlayAnimationSequence(Ref<RectTransform> rt, AnimationList animationsToPlay,
                                  std::vector<Action> endCallBacks)
{
    return AnimationService::Play(rt, std::move(animationsToPlay), std::move(endCallBacks));
}

/// Each asset on the element with its index, as far as the shorter list goes.
inline auto PlayAnimationDispatch(std::span<const Ref<RectTransform>> rts, const AnimationList& animationsToPlay)
{
    std::vector<std::shared_ptr<AnimationInstance>> instances;
    for (std::size_t i = 0; i < std::min(rts.size(), animationsToPlay.size()); ++i)
        instances.push_back(PlayAnimation(rts[i], animationsToPlay[i]));
    return instances;
}

/// The one asset on every element.
inline auto PlayAnimationDispatch(std::span<const Ref<RectTransform>> rts, Ref<AnimationSettings> settings)
{
    return PlayAnimationDispatch(rts, AnimationList(rts.size(), settings));
}

} // namespace AnimationExtends

} // namespace PlinkardTools::Menus::Animations
