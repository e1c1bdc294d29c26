/*
 * Keeps a row of weapon cards in step with one WeaponHandler. Initialize makes the card pool,
 * subscribes to the handler's four events and fills the row from its inventory; from then on the
 * events add, remove and highlight cards. Cards are found by weapon asset, so weapons that share
 * an asset share a card. The methods that touch cards need Initialize to have run, since the pool
 * does not exist before it.
 */
#include "_Game/Hud/Player/LoadoutView.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "_Game/Levels/Data/Palette.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

REGISTER_TYPE(LoadoutView);

namespace {

constexpr float UnselectedSize = 0.5f;

} // namespace

void LoadoutView::Describe(TypeBuilder<LoadoutView>& type)
{
    type.Field("_palette", &LoadoutView::_palette).With(Required{});
    type.Field("_rectTransform", &LoadoutView::_rectTransform).With(Required{});
    type.Field("_weaponView", &LoadoutView::_weaponView).With(Required{});
    type.Field("_unselectedColor", &LoadoutView::_unselectedColor);
}

void LoadoutView::Initialize(Ref<WeaponHandler> weaponHandler)
{
    if (!_weapons)
        _weapons.emplace(_weaponView, _rectTransform);
    // Stopping on the handler already followed keeps its events from being subscribed, and so
    // handled, twice. The pool is made above even when there is no handler, so lookups then find
    // an empty row.
    if (!weaponHandler || weaponHandler == _weaponHandler)
        return;

    _weaponHandler = weaponHandler;
    weaponHandler->Equipped.Add(this, &LoadoutView::OnWeaponEquipped);
    weaponHandler->UnEquipped.Add(this, &LoadoutView::OnWeaponUnEquipped);
    weaponHandler->Stored.Add(this, &LoadoutView::OnWeaponStored);
    weaponHandler->UnStored.Add(this, &LoadoutView::OnWeaponUnStored);

    _weapons->Clear();
    for (const std::shared_ptr<Weapon>& weapon : weaponHandler->Inventory()) {
        WeaponView& view = ViewOf(*weapon);
        Highlight(view, weaponHandler->GetWeapon() == weapon.get());
    }
}

Ref<WeaponView> LoadoutView::TryGetWeaponView(Ref<WeaponData> data) const
{
    for (const Ref<WeaponView>& view : _weapons->Instances()) {
        if (view->GetWeaponData() == data)
            return view;
    }
    return {};
}

Ref<WeaponView> LoadoutView::CreateWeaponView(Weapon& weapon)
{
    const Ref<WeaponView> view = _weapons->Append();
    view->Initialize(weapon.Data());
    // A pooled card can still hold the listener from its last use; without the clear, one tap
    // would raise Selected twice.
    view->Selected.Clear();
    view->Selected.Add(this, &LoadoutView::OnWeaponViewSelected);
    view->SetColor(_palette->GetColorById("dark"));
    view->SetMagazine(1);
    view->SetInteractable(true);
    // Follows SetMagazine(1), so that the weapon's own share replaces the full fill.
    view->SetWeapon(weapon);
    Highlight(*view, false);
    return view;
}

bool LoadoutView::DestroyWeaponView(const Weapon& weapon)
{
    return _weapons->Recycle(TryGetWeaponView(weapon.Data()));
}

void LoadoutView::Highlight(WeaponView& view, bool value) const
{
    view.SetSize(value ? 1 : UnselectedSize);
    view.Outline(value);
    view.SetOutlineColor(value ? Color::White : _unselectedColor);
}

void LoadoutView::SetInteractable(bool interactable)
{
    for (const Ref<WeaponView>& view : _weapons->Instances())
        view->SetInteractable(interactable);
}

void LoadoutView::Show()
{
    GetSceneObject().SetActive(true);
}

void LoadoutView::Hide()
{
    GetSceneObject().SetActive(false);
}

WeaponView& LoadoutView::ViewOf(Weapon& weapon)
{
    const Ref<WeaponView> view = TryGetWeaponView(weapon.Data());
    return view ? *view : *CreateWeaponView(weapon);
}

void LoadoutView::OnWeaponUnEquipped(Weapon& /*weapon*/, WeaponData& data)
{
    // Looks the card up without ViewOf, which would make a new card for a weapon that has already
    // left the row.
    if (const Ref<WeaponView> view = TryGetWeaponView(data))
        Highlight(*view, false);
}
