#pragma once

#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MenuManager/Animations/AnimationPlayer.h"
#include "PlinkardTools/MenuManager/Utils/MenuButton.h"

namespace PlinkardTools::Menus::Utils {

/// A button that each click turns on or off. It starts off.
class OnOffButton : public ButtonBehaviour {
public:
    bool IsOn() const { return _isOn; }
    /// Shows a new state at once, with no event, haptic or animation.
    void SetIsOn(bool isOn);

    /// Toggles as a click does.
    void Press(bool sendEvent = true);
    /// Only shows that state, without taking it.
    virtual void SetInstantly(bool isOn) = 0;

    Event<bool> Toggled;

private:
    void OnClick() final { Press(); }
    virtual void PlayToggle() = 0;

    bool _isOn = false;
};

/// A switch whose handle slides. Until it is first set, it looks as its template does.
class MenuSwitchButton final : public OnOffButton {
public:
    /// Canvas units to a real second.
    static constexpr float HANDLE_SPEED = 500;

    static void Describe(TypeBuilder<MenuSwitchButton>& type);

    void SetInstantly(bool isOn) override;

private:
    void PlayToggle() override;
    void OnDisable() override;
    Routine Sliding();
    Vec2 HandlePosition(bool isOn) const { return {isOn ? _handlePositions.y : _handlePositions.x, 0}; }
    void Tint(bool isOn) { _backgroundImage->SetColor(isOn ? _onBackgroundColor : _offBackgroundColor); }

    Ref<RectTransform> _handleRectTransform;
    /// The handle's x when off, and when on.
    Vec2 _handlePositions;
    Ref<UIImage> _backgroundImage;
    Color _offBackgroundColor{1, 0.5f, 0};
    Color _onBackgroundColor{0, 0.5f, 0.8f};
    Ref<Animations::AnimationPlayer> _animationOnToggle;
    HapticsType _haptic = HapticsType::None;

    bool _isSliding = false;
};

/// Swaps two sprites.
class MenuToggleButton final : public OnOffButton {
public:
    static void Describe(TypeBuilder<MenuToggleButton>& type);

    void SetInstantly(bool isOn) override { _image->SetSprite(isOn ? _spriteOn : _spriteOff); }

private:
    void OnCreate() override;
    void PlayToggle() override;

    Ref<UIImage> _image;
    Ref<Sprite> _spriteOn;
    Ref<Sprite> _spriteOff;
    Ref<Animations::AnimationPlayer> _toggleAnimation;
};

} // namespace PlinkardTools::Menus::Utils
