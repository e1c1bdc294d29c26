/*
 * Declares the row of weapon cards, which stands between a WeaponHandler and whoever listens for
 * taps. Changes come down from the handler through the private event methods, and taps go up from
 * a card through Selected, which carries the weapon's asset.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Color.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Player/WeaponView.h"

class Palette;
class RectTransform;
class Weapon;
class WeaponData;
class WeaponHandler;

/// A card for each weapon that a wielder carries, with the equipped one picked out. Cards go by weapon asset.
class LoadoutView final : public Component {
public:
    static void Describe(TypeBuilder<LoadoutView>& type);

    void Initialize(Ref<WeaponHandler> weaponHandler);
    Ref<WeaponView> TryGetWeaponView(Ref<WeaponData> data) const;
    Ref<WeaponView> CreateWeaponView(Weapon& weapon);
    bool DestroyWeaponView(const Weapon& weapon);
    void Highlight(WeaponView& view, bool value) const;
    void SetInteractable(bool interactable);
    void Show();
    void Hide();

    void OnWeaponViewSelected(Ref<WeaponData> data) { Selected.Raise(data); }

    /// A card has been tapped.
    Event<Ref<WeaponData>> Selected;

private:
    // Finds the weapon's card or makes it, so it does not matter whether Stored or Equipped is
    // raised first.
    WeaponView& ViewOf(Weapon& weapon);
    void OnWeaponEquipped(Weapon& weapon, WeaponData& /*data*/) { Highlight(ViewOf(weapon), true); }
    void OnWeaponUnEquipped(Weapon& weapon, WeaponData& data);
    // Called only for its side effect: a card is made if there is none.
    void OnWeaponStored(Weapon& weapon, WeaponData& /*data*/) { ViewOf(weapon); }
    void OnWeaponUnStored(Weapon& weapon, WeaponData& /*data*/) { DestroyWeaponView(weapon); }

    Ref<Palette> _palette;
    Ref<RectTransform> _rectTransform;
    Ref<WeaponView> _weaponView;
    Color _unselectedColor;

    Ref<WeaponHandler> _weaponHandler;
    // Empty until Initialize, because the pool is built from the two serialized references above.
    std::optional<Cluster<WeaponView>> _weapons;
};
