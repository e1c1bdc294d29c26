/*
 * Ties a component to the click of the Button on its own object, and builds on that a button with
 * optional animations, a haptic and particles. Enabling leads to the idle animation, directly or
 * through the callback of the enable animation. Only the idle animation's instance is kept,
 * because it alone is stopped from here.
 */
#include "PlinkardTools/MenuManager/Utils/MenuButton.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"

namespace PlinkardTools::Menus::Utils {

using Animations::AnimationService;

REGISTER_TYPE(MenuButton);

void ButtonBehaviour::Describe(TypeBuilder<ButtonBehaviour>& type)
{
    type.Requires<Button>();
}

void ButtonBehaviour::OnCreate()
{
    // The handler is virtual, so this one subscription serves each derived class; an override that
    // skips it gets no clicks.
    GetComponent<Button>()->Clicked.Add(this, &ButtonBehaviour::OnClick);
}

void ButtonBehaviour::RequestHaptic(HapticsType haptic)
{
    if (haptic != HapticsType::None)
        Core::Helpers::Haptics::PlayHaptic(haptic);
}

void MenuButton::Describe(TypeBuilder<MenuButton>& type)
{
    type.Base<ButtonBehaviour>();
    // Each is played only when it is there.
    type.Field("_enableAnimation", &MenuButton::_enableAnimation).With(Optional{});
    type.Field("_activeAnimation", &MenuButton::_activeAnimation).With(Optional{});
    type.Field("_clickAnimation", &MenuButton::_clickAnimation).With(Optional{});
    type.Field("_clickHaptic", &MenuButton::_clickHaptic);
    type.Field("_particleSystem", &MenuButton::_particleSystem).With(Optional{});
}

void MenuButton::OnEnable()
{
    if (_enableAnimation)
        AnimationService::Play(RectTransform::Of(*this), _enableAnimation,
                               Bind(this, &MenuButton::PlayActiveAnimation));
    else
        PlayActiveAnimation();
}

void MenuButton::EnableActiveAnimation(bool enable)
{
    if (enable)
        PlayActiveAnimation();
    else if (_activeAnimationInstance)
        AnimationService::Stop(std::exchange(_activeAnimationInstance, {}));
}

void MenuButton::PlayActiveAnimation()
{
    if (_activeAnimation)
        _activeAnimationInstance = AnimationService::Play(RectTransform::Of(*this), _activeAnimation);
}

void MenuButton::OnClick()
{
    if (_clickAnimation)
        AnimationService::Play(RectTransform::Of(*this), _clickAnimation);
    RequestHaptic(_clickHaptic);
    if (_particleSystem)
        _particleSystem->Play();
    // Raised last, when the click's animation, haptic and particles have already been started.
    Clicked.Raise();
}

} // namespace PlinkardTools::Menus::Utils
