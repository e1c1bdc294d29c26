/*
 * Keeps an on/off state and leaves its look to two kinds of button: one slides a handle and tints
 * a background, the other swaps sprites. A click goes through Press, which flips the state, has
 * the derived class show it and then raises Toggled. SetIsOn shows a state without any of these
 * effects.
 */
#include "PlinkardTools/MenuManager/Utils/OnOffButtons.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Utils {

REGISTER_TYPE(MenuSwitchButton);
REGISTER_TYPE(MenuToggleButton);

void OnOffButton::SetIsOn(bool isOn)
{
    // The exchange stores the new state and yields the old one, so setting the present state again
    // does nothing and leaves a running slide alone.
    if (std::exchange(_isOn, isOn) != isOn)
        SetInstantly(isOn);
}

void OnOffButton::Press(bool sendEvent)
{
    // Flipped before PlayToggle, because both overrides read the new state from IsOn.
    _isOn = !_isOn;
    PlayToggle();
    if (sendEvent)
        Toggled.Raise(_isOn);
}

void MenuSwitchButton::Describe(TypeBuilder<MenuSwitchButton>& type)
{
    type.Base<ButtonBehaviour>();
    type.Field("_handleRectTransform", &MenuSwitchButton::_handleRectTransform).With(Required{});
    type.Field("_handlePositions", &MenuSwitchButton::_handlePositions).With(Ranges::Position);
    type.Field("_backgroundImage", &MenuSwitchButton::_backgroundImage).With(Required{});
    type.Field("_offBackgroundColor", &MenuSwitchButton::_offBackgroundColor);
    type.Field("_onBackgroundColor", &MenuSwitchButton::_onBackgroundColor);
    type.Field("_animationOnToggle", &MenuSwitchButton::_animationOnToggle).With(Optional{});
    type.Field("_haptic", &MenuSwitchButton::_haptic);
}

void MenuSwitchButton::SetInstantly(bool isOn)
{
    // A running slide would otherwise go on moving the handle in later frames. Once stopped it
    // never reaches its own last line, so the flag is cleared here.
    StopAllRoutines();
    _isSliding = false;
    Tint(isOn);
    _handleRectTransform->SetAnchoredPosition(HandlePosition(isOn));
}

void MenuSwitchButton::PlayToggle()
{
    if (_animationOnToggle)
        _animationOnToggle->Play();
    RequestHaptic(_haptic);
    if (!IsActiveAndEnabled()) {
        SetInstantly(IsOn());
        return;
    }
    // A press during a slide replaces it; the new one starts from where the handle is now, not
    // from an end.
    StopAllRoutines();
    Tint(IsOn());
    StartRoutine(Sliding());
}

void MenuSwitchButton::OnDisable()
{
    // Or a menu hidden during a slide would come back with its handle half way.
    if (_isSliding && _handleRectTransform && _backgroundImage)
        SetInstantly(IsOn());
}

Routine MenuSwitchButton::Sliding()
{
    const Vec3 target(HandlePosition(IsOn()), 0);
    Vec3 position(_handleRectTransform->AnchoredPosition(), 0);
    _isSliding = true;
    while (position != target) {
        // At 500 units a second, a handle going from -20 to 20 arrives in 0.08 seconds. Unscaled
        // time keeps it moving when the game's time is slowed or stopped.
        position = MoveTowards(position, target, HANDLE_SPEED * Time::UnscaledDelta());
        _handleRectTransform->SetAnchoredPosition(Vec2(position));
        co_await NextFrame{};
    }
    _isSliding = false;
}

void MenuToggleButton::Describe(TypeBuilder<MenuToggleButton>& type)
{
    type.Base<ButtonBehaviour>();
    type.Field("_image", &MenuToggleButton::_image).With(Required{});
    // A state with no sprite shows the image bare.
    type.Field("_spriteOn", &MenuToggleButton::_spriteOn).With(Optional{});
    type.Field("_spriteOff", &MenuToggleButton::_spriteOff).With(Optional{});
    type.Field("_toggleAnimation", &MenuToggleButton::_toggleAnimation).With(Optional{});
}

void MenuToggleButton::OnCreate()
{
    // The base call subscribes to the click; the next one makes the sprite match the starting
    // state.
    OnOffButton::OnCreate();
    SetInstantly(IsOn());
}

void MenuToggleButton::PlayToggle()
{
    SetInstantly(IsOn());
    if (_toggleAnimation)
        _toggleAnimation->Play();
}

} // namespace PlinkardTools::Menus::Utils
