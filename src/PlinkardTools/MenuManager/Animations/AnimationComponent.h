#pragma once

#include "Engine/Reflection/EventList.h"
#include "PlinkardTools/MenuManager/Animations/AnimationSequence.h"

namespace PlinkardTools::Menus::Animations {

/// The base of the components that play animation assets with no code.
class AnimationComponent : public Component {
public:
    static void Describe(TypeBuilder<AnimationComponent>& type);

    virtual void Play() = 0;
    virtual void Stop() = 0;

    /// Plays when enabled, and stops when disabled.
    bool PlayOnEnable = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// An animation component that animates its own element.
class ElementAnimationComponent : public AnimationComponent {
public:
    static void Describe(TypeBuilder<ElementAnimationComponent>& type);

    void Stop() final;

    /// Raised after the calls that content has wired to the end.
    Event<> OnEndCallBack;

protected:
    /// The element, which `Stop` acts on from now on.
    Ref<RectTransform> TakeElement();
    Action EndCallBack();

private:
    EventList _endCallBack;
    Ref<RectTransform> _rt;
};

} // namespace PlinkardTools::Menus::Animations
