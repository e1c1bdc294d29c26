/*
 * Fills a card from level data and filters its button's clicks. The lock state set during
 * initialisation both shows the lock object and takes part in deciding whether a click reaches the
 * callback.
 */
#include "_Game/Hud/Hub/LevelView.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "Engine/UI/UITweens.h"
#include "_Game/Levels/Data/LevelData.h"

REGISTER_TYPE(LevelView);

void LevelView::Describe(TypeBuilder<LevelView>& type)
{
    type.Field("_rectTransform", &LevelView::_rectTransform).With(Required{});
    type.Field("_button", &LevelView::_button).With(Required{});
    type.Field("_preview", &LevelView::_preview).With(Required{});
    type.Field("_text", &LevelView::_text).With(Required{});
    type.Field("_lock", &LevelView::_lock).With(Required{});
    type.Field("_levelNbText", &LevelView::_levelNbText).With(Required{});
    type.Field("_scrollableIfLocked", &LevelView::_scrollableIfLocked);
}

void LevelView::Initialize(const LevelData& levelData, int levelNb)
{
    SetLocked(!levelData.Unlocked());
    _text->SetText(levelData.DisplayName);
    _preview->SetSprite(levelData.MapData->Icon);
    _levelNbText->SetText(Format::Number(levelNb));
}

void LevelView::InitializeFake(const LevelData& levelData, int levelNb)
{
    Initialize(levelData, levelNb);
    // Has to follow `Initialize`, which sets the lock from the level itself and would otherwise
    // leave the copy of an unlocked level open.
    SetLocked(true);
}

void LevelView::SetLocked(bool locked)
{
    _locked = locked;
    _lock->SetActive(locked);
}

float LevelView::Width() const
{
    return _rectTransform->SizeDelta().x;
}

void LevelView::Scale(float value, float duration)
{
    // Focus can change while the card is still growing or shrinking. Ending the old tween keeps
    // two of them from writing the scale at once.
    _tweener.Kill();
    _tweener = Tweens::Scale(_rectTransform, Vec3(value), duration);
}

void LevelView::OnCreate()
{
    _button->Clicked.Add(this, &LevelView::OnButtonClicked);
}

void LevelView::OnButtonClicked()
{
    // A click is dropped when no callback is registered, or when the card is locked and
    // `_scrollableIfLocked` is off. The callback is not told about the lock, so its owner has to
    // check that before starting a level.
    if (_onClickedCallback && (!_locked || _scrollableIfLocked))
        _onClickedCallback();
}
