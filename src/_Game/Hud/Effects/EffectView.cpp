/*
 * Presents one upgrade on a card and reports taps on it. Initialize stores the effect and fills
 * the plain fields, then ShowCategory, ShowTier and ShowStats read the stored effect to set the
 * colours, the stars and the stat lines. A tap reaches OnClick, which raises Clicked with that
 * same effect.
 */
#include "_Game/Hud/Effects/EffectView.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Hud/Effects/StatView.h"
#include "_Game/Hud/Effects/TierView.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Weapons/Effects/EffectData.h"

REGISTER_TYPE(EffectView);

void EffectView::Describe(TypeBuilder<EffectView>& type)
{
    type.Field("_rectTransform", &EffectView::_rectTransform).With(Required{});
    type.Field("_background", &EffectView::_background).With(Required{});
    type.Field("_boxes", &EffectView::_boxes).With(Required{});
    type.Field("_icon", &EffectView::_icon).With(Required{});
    type.Field("_new", &EffectView::_new).With(Required{});
    type.Field("_addon", &EffectView::_addon).With(Required{});
    type.Field("_name", &EffectView::_name).With(Required{});
    type.Field("_description", &EffectView::_description).With(Required{});
    type.Field("_button", &EffectView::_button).With(Required{});
    type.Field("_tierView", &EffectView::_tierView).With(Required{});
    type.Field("_statView", &EffectView::_statView).With(Required{});
    type.Field("_animation", &EffectView::_animation).With(Required{});
    type.Field("_canvasGroup", &EffectView::_canvasGroup).With(Required{});
    // Set by Initialize; a card that has none ignores a tap.
    type.Field("_data", &EffectView::_data).With(Optional{});
    type.Method("OnClick", &EffectView::OnClick);
}

void EffectView::Initialize(Ref<EffectData> effectData)
{
    // A null effect changes nothing: the card keeps its earlier data and looks.
    if (!effectData)
        return;
    // Stored first, because the three Show steps below read _data and not the parameter.
    _data = effectData;
    _icon->SetSprite(_data->Icon());
    _name->SetText(_data->DisplayName());
    _description->SetText(_data->Print());

    const Ref<Sprite> addon = _data->GetAddonIcon();
    _addon->SetSprite(addon);
    _addon->SetEnabled(static_cast<bool>(addon));

    ShowCategory();
    ShowTier();
    ShowStats();
}

void EffectView::ShowCategory()
{
    // A type that the library does not list leaves the box colour and the background as they were.
    if (const auto* item = GameManager::Library()->Effects()->TryGetItem(_data->GetEffectType())) {
        _boxes->SetColor(item->Color);
        _background->SetSprite(item->Background);
    }
}

void EffectView::ShowTier()
{
    // Tier 0 is an effect not held yet: it gets the badge and no stars. Tier 2 loses the badge and
    // shows two full stars, then a faint one for the tier on offer.
    const bool isNew = _data->Tier() < 1;
    _new->SetEnabled(isNew);
    if (isNew)
        _tierView->Hide();
    else
        _tierView->Initialize(_data->Tier(), EffectData::TierCount);
}

void EffectView::ShowStats()
{
    // A first tier has nothing to improve on, so its changes are empty by definition. A higher
    // tier may come back empty too, and then the description is shown in place of the stats.
    const auto changes = _data->Tier() < 1 ? EffectData::StatChanges() : _data->TryGetStatChange();
    _description->SetEnabled(changes.empty());
    if (changes.empty()) {
        _statView->Hide();
        return;
    }
    _statView->Show();
    // Add only appends, so the lines of an earlier effect have to go first.
    _statView->Clear();
    for (const auto& [name, value] : changes)
        _statView->Add(name, value, _data->ShowAsMultipler());
}

void EffectView::SetInteractable(bool interactable)
{
    _button->SetInteractable(interactable);
}

void EffectView::Appear()
{
    _animation->Play("A_EffectView_Appear");
}

void EffectView::Hide()
{
    _canvasGroup->SetAlpha(0);
}

void EffectView::Show()
{
    _canvasGroup->SetAlpha(1);
}

void EffectView::OnClick()
{
    if (_data)
        Clicked.Raise(_data);
}
