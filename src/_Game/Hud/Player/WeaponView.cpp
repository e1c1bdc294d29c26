/*
 * Draws one weapon's card and keeps its ammunition readings current. Initialize fills in what
 * comes from the asset, then SetWeapon ties the card to a live weapon, whose events lead to
 * ShowAmmo, OnWeaponEmptied and OnEffectAdded. A tap travels the other way, from the button to
 * Selected, with the asset as its argument. A card can be set up again for another weapon, so both
 * steps guard against leftover or doubled subscriptions.
 */
#include "_Game/Hud/Player/WeaponView.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Weapons/Data/AmmoData.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Effects/EffectHandler.h"
#include "_Game/Weapons/Effects/EffectLibrary.h"
#include "_Game/Weapons/Effects/Kinds/Weapons/WeaponBulletEffect.h"
#include "_Game/Weapons/Runtime/Weapon.h"

REGISTER_TYPE(WeaponView);

namespace {

constexpr float EffectIconSize = 35;

} // namespace

void WeaponView::Describe(TypeBuilder<WeaponView>& type)
{
    type.Field("_rectTransform", &WeaponView::_rectTransform).With(Required{});
    type.Field("_background", &WeaponView::_background).With(Required{});
    type.Field("_outline", &WeaponView::_outline).With(Required{});
    type.Field("_fill", &WeaponView::_fill).With(Required{});
    type.Field("_foreground", &WeaponView::_foreground).With(Required{});
    type.Field("_ammoIcon", &WeaponView::_ammoIcon).With(Required{});
    type.Field("_effectAddon", &WeaponView::_effectAddon).With(Required{});
    type.Field("_ammoText", &WeaponView::_ammoText).With(Required{});
    type.Field("_button", &WeaponView::_button).With(Required{});
    type.Field("_gradient", &WeaponView::_gradient);
    type.Field("_effectViewPrefab", &WeaponView::_effectViewPrefab).With(Required{});
    type.Field("_effectViewHolder", &WeaponView::_effectViewHolder).With(Required{});
    type.Field("_ammoOutline", &WeaponView::_ammoOutline).With(Optional{});
    type.Field("_effectOutline", &WeaponView::_effectOutline).With(Optional{});
    type.Field("_weaponOutline", &WeaponView::_weaponOutline).With(Optional{});
    type.Field("_tierText", &WeaponView::_tierText).With(Required{});
}

void WeaponView::Initialize(Ref<WeaponData> data)
{
    if (!data)
        return;
    // Runs on the first call only. Cards are reused, and a second subscription to the button would
    // raise Selected twice for one tap.
    if (!_effectViews) {
        _effectViews.emplace(_effectViewPrefab, _effectViewHolder);
        _button->Clicked.Add(this, &WeaponView::OnButtonClicked);
    }

    _weaponData = data;
    _foreground->SetSprite(data->GetSprite());
    _ammoIcon->SetSprite(data->Ammo()->Icon());
    // Tiers count from 0 in the data and from 1 on the card: tier 0 reads as 1.
    _tierText->SetText(Format::Number(data->Tier + 1));
    // Hides the element of the card's last weapon, until OnEffectAdded finds one for this weapon.
    _effectAddon->SetEnabled(false);
    // With no weapon to ask yet, the card shows a full magazine.
    SetAmmo(data->Magazine());
    SetFillAmount(1);
}

void WeaponView::SetWeapon(Ref<Weapon> weapon)
{
    // The old weapon is let go before the new one is followed. Passing the same weapon again
    // therefore leaves one subscription to each event, not two.
    if (const Ref<Weapon> last = std::exchange(_weapon, weapon)) {
        last->Shot.RemoveAll(this);
        last->Reloaded.RemoveAll(this);
        last->Emptied.RemoveAll(this);
        last->Magazine().Changed.RemoveAll(this);
        last->GetEffectHandler().TypeAdded.RemoveAll(this);
    }
    // With no weapon the card stays as it was last drawn and follows nothing.
    if (!weapon)
        return;

    weapon->Shot.Add(this, &WeaponView::ShowAmmo);
    weapon->Reloaded.Add(this, &WeaponView::ShowAmmo);
    weapon->Emptied.Add(this, &WeaponView::OnWeaponEmptied);
    // Shot, Reloaded and this event all lead to ShowAmmo, which reads the weapon's present state,
    // so several of them for one change do no harm.
    weapon->Magazine().Changed.Add(this, &WeaponView::ShowAmmo);
    weapon->GetEffectHandler().TypeAdded.Add(this, &WeaponView::OnEffectAdded);
    SetFillAmount(weapon->Percentage());
}

void WeaponView::SetSize(float size)
{
    _foreground->GetTransform().SetLocalScale(Vec3(size));
}

void WeaponView::SetColor(Color color)
{
    _background->SetColor(color);
}

void WeaponView::SetFillAmount(float amount)
{
    _fill->SetFillAmount(amount);
}

void WeaponView::SetFillColor(Color color)
{
    _fill->SetColor(color);
}

void WeaponView::SetMagazine(float percentage)
{
    SetFillAmount(percentage);
    // The gradient runs from full to empty, so the share is turned round: a quarter full, 0.25,
    // takes the colour at 0.75.
    SetFillColor(_gradient.Evaluate(1 - percentage));
}

void WeaponView::SetAmmo(int ammo)
{
    _ammoText->SetText(Format::Number(ammo));
}

void WeaponView::Outline(bool active)
{
    _outline->SetEnabled(active);
}

void WeaponView::SetOutlineColor(Color color)
{
    for (const Ref<UIImage>& piece : {_ammoOutline, _effectOutline, _weaponOutline}) {
        // The three pieces are optional in the template, and one that is absent is passed over.
        if (piece)
            piece->SetColor(color);
    }
}

void WeaponView::SetInteractable(bool interactable)
{
    _button->SetInteractable(interactable);
}

Ref<EffectIconView> WeaponView::AddEffectViews(Ref<EffectData> effectData)
{
    // Needs Initialize to have run, since the icon pool is made there. Each call adds an icon,
    // even for an effect that already has one.
    const Ref<EffectIconView> icon = _effectViews->Append();
    icon->Initialize(effectData);
    icon->SetSize(EffectIconSize, EffectIconSize);
    return icon;
}

void WeaponView::ShowAmmo()
{
    if (!_weapon)
        return;
    SetMagazine(_weapon->Percentage());
    SetAmmo(_weapon->Ammo());
}

void WeaponView::OnWeaponEmptied()
{
    // Writes zeros rather than asking the weapon, so the card reads empty whatever the weapon
    // reports while it raises the event.
    SetMagazine(0);
    SetAmmo(0);
}

void WeaponView::OnEffectAdded(const EffectBase& effect)
{
    const Ref<WeaponBulletEffect> bullets = effect.BaseData().As<WeaponBulletEffect>();
    // Only a visible, elemental bullet effect gets past here. The null check has to come before
    // the type is read, because the cast gives null for other kinds of effect.
    if (effect.Hidden() || !bullets || bullets->GetEffectType() != EffectLibrary::EffectType::ELEMENTAL)
        return;
    _effectAddon->SetSprite(bullets->Icon());
    // There is one slot, so a later element replaces an earlier one; an effect without an icon
    // leaves the slot hidden.
    _effectAddon->SetEnabled(static_cast<bool>(bullets->Icon()));
}
