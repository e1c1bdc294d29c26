/*
 * Ties playing and stopping to the enabling and disabling of a component, and gives components
 * that animate a single element a shared `Stop` and end callback. A subclass calls `TakeElement`
 * when it plays, so that `Stop` knows its element.
 */
#include "PlinkardTools/MenuManager/Animations/AnimationComponent.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Animations {

void AnimationComponent::Describe(TypeBuilder<AnimationComponent>& type)
{
    type.Field("PlayOnEnable", &AnimationComponent::PlayOnEnable);
    type.Method("Play", &AnimationComponent::Play);
    type.Method("Stop", &AnimationComponent::Stop);
}

void AnimationComponent::OnEnable()
{
    if (PlayOnEnable)
        Play();
}

void AnimationComponent::OnDisable()
{
    // Only automatic play is stopped automatically: with the flag off, an animation started by
    // hand is not stopped by disabling the component.
    if (PlayOnEnable)
        Stop();
}

void ElementAnimationComponent::Describe(TypeBuilder<ElementAnimationComponent>& type)
{
    type.Base<AnimationComponent>();
    type.Field("_endCallBack", &ElementAnimationComponent::_endCallBack);
}

void ElementAnimationComponent::Stop()
{
    AnimationService::Stop(_rt);
}

Ref<RectTransform> ElementAnimationComponent::TakeElement()
{
    _rt = RectTransform::Of(*this);
    return _rt;
}

// Runs nothing itself; the returned action invokes the wired calls first and then raises the
// event.
Action ElementAnimationComponent::EndCallBack()
{
    return Bind(this, [this] {
        _endCallBack.Invoke();
        OnEndCallBack.Raise();
    });
}

} // namespace PlinkardTools::Menus::Animations
