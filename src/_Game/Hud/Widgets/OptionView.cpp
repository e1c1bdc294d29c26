/*
 * Slides a holder with two switches in and out of a mask and keeps their pictures in step with the
 * sound and haptics settings. Those settings live outside the view, in AudioManager and Haptics,
 * so several views share them. OnStart measures the closed position and connects the buttons, and
 * every opening or closing then goes through Slide.
 */
#include "_Game/Hud/Widgets/OptionView.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/UITweens.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/Core/Helpers/Haptics.h"
#include "_Game/Hud/HudRanges.h"
#include "_Game/Toolkit.h"

REGISTER_TYPE(OptionView);

void OptionView::Describe(TypeBuilder<OptionView>& type)
{
    // For the inspector: the slide moves the holder alone.
    type.Field("_rectTransform", &OptionView::_rectTransform).With(Optional{});
    type.Field("_holder", &OptionView::_holder).With(Required{});
    type.Field("_mask", &OptionView::_mask).With(Required{});
    type.Field("_openSprite", &OptionView::_openSprite).With(Required{});
    type.Field("_closeSprite", &OptionView::_closeSprite).With(Required{});
    type.Field("_soundOnSprite", &OptionView::_soundOnSprite).With(Required{});
    type.Field("_soundOffSprite", &OptionView::_soundOffSprite).With(Required{});
    type.Field("_hapticOnSprite", &OptionView::_hapticOnSprite).With(Required{});
    type.Field("_hapticOffSprite", &OptionView::_hapticOffSprite).With(Required{});
    type.Field("_button", &OptionView::_button).With(Required{});
    type.Field("_soundButton", &OptionView::_soundButton).With(Required{});
    type.Field("_hapticButton", &OptionView::_hapticButton).With(Required{});
    type.Field("_buttonImage", &OptionView::_buttonImage).With(Required{});
    type.Field("_soundImage", &OptionView::_soundImage).With(Required{});
    type.Field("_hapticImage", &OptionView::_hapticImage).With(Required{});
    type.Field("_speed", &OptionView::_speed).With(HudRanges::Animation);
    type.Field("_ease", &OptionView::_ease);
}

using PlinkardTools::Core::Helpers::Haptics;

bool OptionView::IsSoundMuted()
{
    return AudioManager::IsMuted();
}

bool OptionView::IsHapticEnabled()
{
    return Haptics::UseHaptics;
}

void OptionView::ToggleSound()
{
    AudioManager::ToggleMuteAll();
    // Only this view is redrawn; another one catches up when it is next enabled.
    RefreshSounds();
}

void OptionView::ToggleHaptic()
{
    Haptics::UseHaptics = !Haptics::UseHaptics;
    RefreshHaptics();
}

void OptionView::RefreshUI()
{
    RefreshSounds();
    RefreshHaptics();
}

void OptionView::RefreshSounds()
{
    // The sound test asks for muted and the haptic one for enabled, so their sprites stand in
    // opposite order.
    _soundImage->SetSprite(IsSoundMuted() ? _soundOffSprite : _soundOnSprite);
}

void OptionView::RefreshHaptics()
{
    _hapticImage->SetSprite(IsHapticEnabled() ? _hapticOnSprite : _hapticOffSprite);
}

void OptionView::OnStart()
{
    // The layout is rebuilt first because the sizes read below depend on it.
    Layout::Rebuild(*_holder);
    _button->Clicked.Add(this, &OptionView::ToggleMenu);
    _soundButton->Clicked.Add(this, &OptionView::ToggleSound);
    _hapticButton->Clicked.Add(this, &OptionView::ToggleHaptic);

    _closedY = _holder->SizeDelta().y;
    _mask->SetSize(1, _holder->Size().y);
    RefreshUI();
    // Must follow the measuring: until then _closedY is 0, the same as the open position.
    Close(true);
}

void OptionView::Slide(bool open, bool instant)
{
    // Set before the slide ends, so a second click on the way turns it back.
    _isOpen = open;
    _buttonImage->SetSprite(open ? _closeSprite : _openSprite);

    // With a _closedY of 300, the holder rests at 300 when closed and at 0 when open.
    const float y = open ? 0 : _closedY;
    // A slide still running would go on moving the holder against the new target, even after an
    // instant change.
    _tween.Kill();
    if (instant)
        _holder->SetAnchoredPosition({_holder->AnchoredPosition().x, y});
    else
        _tween = Tweens::AnchoredMoveY(_holder, y, _speed).SetEase(_ease);
}
