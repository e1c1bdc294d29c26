#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class Button;
class RectTransform;
class Sprite;
class UIImage;

/// A button from under which the sound and haptics switches slide out. They hold until the application quits.
class OptionView final : public Component {
public:
    static void Describe(TypeBuilder<OptionView>& type);

    static bool IsSoundMuted();
    static bool IsHapticEnabled();

    void Open(bool instant) { Slide(true, instant); }
    void Close(bool instant) { Slide(false, instant); }
    void ToggleMenu() { Slide(!_isOpen, false); }
    void ToggleSound();
    void ToggleHaptic();

    void RefreshUI();
    void RefreshSounds();
    void RefreshHaptics();

private:
    void OnStart() override;
    /// The hub and the pause menu each have one, and the other may have been used meanwhile.
    void OnEnable() override { RefreshUI(); }
    void Slide(bool open, bool instant);

    Ref<RectTransform> _rectTransform;
    /// Slides inside the mask.
    Ref<RectTransform> _holder;
    Ref<RectTransform> _mask;
    Ref<Sprite> _openSprite;
    Ref<Sprite> _closeSprite;
    Ref<Sprite> _soundOnSprite;
    Ref<Sprite> _soundOffSprite;
    Ref<Sprite> _hapticOnSprite;
    Ref<Sprite> _hapticOffSprite;
    Ref<Button> _button;
    Ref<Button> _soundButton;
    Ref<Button> _hapticButton;
    Ref<UIImage> _buttonImage;
    Ref<UIImage> _soundImage;
    Ref<UIImage> _hapticImage;
    /// The seconds that a slide takes.
    float _speed = 0.5f;
    Ease _ease = Ease::OutQuart;

    Tween _tween;
    bool _isOpen = false;
    float _closedY = 0;
};
