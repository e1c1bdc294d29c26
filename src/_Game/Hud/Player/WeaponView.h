#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Gradient.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Hud/Effects/EffectIconView.h"

class Button;
class EffectBase;
class EffectData;
class RectTransform;
class Text;
class Transform;
class UIImage;
class Weapon;
class WeaponData;

/// One weapon's card in the loadout: its picture and tier, the ammunition left, and the element of its bullets.
class WeaponView final : public Component {
public:
    static void Describe(TypeBuilder<WeaponView>& type);

    Ref<Weapon> GetWeapon() const { return _weapon; }
    Ref<WeaponData> GetWeaponData() const { return _weaponData; }

    void Initialize(Ref<WeaponData> data);
    /// Follows that weapon in place of the last; it may be none.
    void SetWeapon(Ref<Weapon> weapon);

    /// Of the picture.
    void SetSize(float size);
    void SetColor(Color color);
    void SetFillAmount(float amount);
    void SetFillColor(Color color);
    /// The fill and its colour, for that share of a full magazine.
    void SetMagazine(float percentage);
    void SetAmmo(int ammo);
    void Outline(bool active);
    void SetOutlineColor(Color color);
    void SetInteractable(bool interactable);

    Ref<EffectIconView> AddEffectViews(Ref<EffectData> effectData);
    void ClearEffectViews() { _effectViews->Clear(); }

    Event<Ref<WeaponData>> Selected;

private:
    void OnButtonClicked() { Selected.Raise(_weaponData); }
    void ShowAmmo();
    void OnWeaponEmptied();
    void OnEffectAdded(const EffectBase& effect);

    Ref<RectTransform> _rectTransform;
    Ref<UIImage> _background;
    Ref<UIImage> _outline;
    Ref<UIImage> _fill;
    Ref<UIImage> _foreground;
    Ref<UIImage> _ammoIcon;
    Ref<UIImage> _effectAddon;
    Ref<Text> _ammoText;
    Ref<Button> _button;
    /// From full to empty.
    Gradient _gradient;
    Ref<EffectIconView> _effectViewPrefab;
    Ref<Transform> _effectViewHolder;
    Ref<UIImage> _ammoOutline;
    Ref<UIImage> _effectOutline;
    Ref<UIImage> _weaponOutline;
    Ref<Text> _tierText;

    Ref<Weapon> _weapon;
    Ref<WeaponData> _weaponData;
    std::optional<Cluster<EffectIconView>> _effectViews;
};
