#pragma once

#include "Engine/UI/Controls/Button.h"
#include "PlinkardTools/Core/Helpers/Haptics.h"
#include "PlinkardTools/MenuManager/Animations/AnimationSequence.h"

class ParticleSystem;

namespace PlinkardTools::Menus::Utils {

/// The base of the components that give the `Button` on their object its feel and meaning.
class ButtonBehaviour : public Component {
public:
    using HapticsType = Core::Helpers::Haptics::HapticsType;

    static void Describe(TypeBuilder<ButtonBehaviour>& type);

    bool IsInteractable() const { return GetComponent<Button>()->IsInteractable(); }
    void SetInteractable(bool interactable) { GetComponent<Button>()->SetInteractable(interactable); }

protected:
    static void RequestHaptic(HapticsType haptic);

    /// An override calls this.
    void OnCreate() override;

private:
    virtual void OnClick() = 0;
};

/// A button that animates as it appears, idles and is clicked. A click's animation ends the idle one for good.
class MenuButton : public ButtonBehaviour {
public:
    static void Describe(TypeBuilder<MenuButton>& type);

    /// Starts or stops the idle animation.
    void EnableActiveAnimation(bool enable);
    void PlayActiveAnimation();

    Event<> Clicked;

protected:
    void OnEnable() override;

private:
    void OnClick() override;

    Ref<Animations::AnimationSettings> _enableAnimation;
    Ref<Animations::AnimationSettings> _activeAnimation;
    Ref<Animations::AnimationSettings> _clickAnimation;
    HapticsType _clickHaptic = HapticsType::LightImpact;
    Ref<ParticleSystem> _particleSystem;

    std::shared_ptr<Animations::AnimationInstance> _activeAnimationInstance;
};

} // namespace PlinkardTools::Menus::Utils
