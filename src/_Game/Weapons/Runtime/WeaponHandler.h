#pragma once

#include "Engine/Scene/Transform.h"
#include "_Game/Actors/Stats/Status.h"
#include "_Game/Boot/Clocks/Chronos.h"
#include "_Game/Weapons/Runtime/QuickReloadSettings.h"
#include "_Game/Weapons/Runtime/Weapon.h"

class WeaponAim;

/// Wields weapons along its object's forward axis. It keeps the inventory, gates the trigger, times the reload, marks
/// the pawns under the aim, and passes on the events of whichever weapon is equipped.
class WeaponHandler final : public Component {
public:
    using WeaponList = std::vector<std::shared_ptr<Weapon>>;

    static void Describe(TypeBuilder<WeaponHandler>& type);

    /// The side that its projectiles and blasts spare.
    int Faction() const { return _faction; }
    void SetFaction(int faction) { _faction = faction; }
    /// For upgrades that act on the wielder as a whole.
    EffectHandler<WeaponHandler>& GetEffectHandler() { return _effectHandler; }

    /// Where rays and sectors start, on the ground plane.
    Vec2 Position() const;
    Vec2 Forward() const;
    /// Where projectiles start: in its body, at the height of the origin.
    Vec3 Point() const;
    void SetOrigin(Ref<Transform> origin) { _origin = origin; }

    // Equipping

    /// The equipped one, if any.
    Ref<Weapon> GetWeapon() const { return _weapon.get(); }
    /// The asset that was equipped last, even if it has been put away since.
    Ref<WeaponData> Data() const { return _weaponData; }
    /// Stores a new weapon first if need be. Does nothing for `Data()`, and lets a reload run on.
    void Equip(Ref<WeaponData> data);
    bool TryUnEquip();
    /// Puts the weapon away and forgets its asset too, so that the same one can be equipped afresh.
    void Disarm();

    // The inventory

    /// In the order they were stored. Copy it before a loop that stores or removes one.
    const WeaponList& Inventory() const { return _inventory; }
    const WeaponList& Weapons() const { return _inventory; }
    Ref<Weapon> TryGetWeaponFromInventoryByData(Ref<WeaponData> data) const;
    Ref<Weapon> TryGetWeaponFromInventoryByName(std::string_view displayName) const;
    /// The first such effect on any stored weapon. A tier below 0 matches any.
    std::shared_ptr<EffectBase> TryGetWeaponEffect(std::string_view name, int tier) const;

    /// Stores a new, loaded weapon in place of any of the same name.
    Ref<Weapon> TryAddWeaponInInventory(Ref<WeaponData> data);
    /// The same, whatever is stored.
    Ref<Weapon> AddInInventory(Ref<WeaponData> data);
    bool TryAddWeaponInInventory(Weapon& weapon);
    bool TryRemoveWeaponFromInventory(Weapon& weapon);
    /// Empties the inventory. The equipped weapon stays in hand.
    void UnEquipAll();
    /// Refills every stored weapon at once.
    void ReloadAll();

    // The trigger

    /// Whether it is active, armed and not reloading. The next three return this, whether the weapon fires or not.
    bool Can() const { return Active.Value() && !_isReloading && _weapon; }
    bool TryPressTrigger();
    bool TryHoldTrigger();
    bool TryReleaseTrigger();
    /// Whether the equipped weapon is one that charges.
    bool TryStopCharge() const;
    /// Raises `Emptied`, and no more.
    void Empty() { Emptied.Raise(GetWeapon()); }

    // Reloading

    bool IsReloading() const { return _isReloading; }
    /// Takes that many seconds, whatever the slow motion; with none, it refills at once.
    void Reload(float duration);
    /// Ends it without a refill.
    void CancelReload();
    void PauseReload();
    void ResumeReload();
    /// Whether a tap would count as this reload's one attempt.
    bool CanPerfectReload() const;
    /// Spends the attempt, and completes the reload if it is inside the window.
    bool TryPerfectReload();

    /// It aims and fires only while this is on.
    Status Active{true, false};
    /// Whether perfect reloads are possible.
    BoolStat QuickReload;
    ::QuickReloadSettings QuickReloadSettings;

    Event<Weapon&, WeaponData&> Equipped;
    Event<Weapon&, WeaponData&> UnEquipped;
    Event<Weapon&, WeaponData&> Stored;
    Event<Weapon&, WeaponData&> UnStored;

    // These name the equipped weapon, which may be none.
    /// True when a timed reload starts; false when any reload ends or is cancelled.
    Event<Ref<Weapon>, bool> Reloaded;
    /// Each frame, with the progress from 0 to 1.
    Event<Ref<Weapon>, float> Reloading;
    Event<Ref<Weapon>> Emptied;
    Event<Ref<Weapon>> Shot;
    Event<Ref<Weapon>, Projectile&> Projectiled;
    Event<Ref<Weapon>, Pawn&, Damage&> Damaged;
    Event<Ref<Weapon>, Pawn&> Killed;
    Event<Ref<Weapon>> Missed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void StartRelaying(Weapon& weapon);
    void StopRelaying(Weapon& weapon);
    bool TryWorkTrigger(void (Weapon::*action)(Vec2));

    void CompleteReload();
    void StopReloading();
    float ReloadProgress() const;

    void MarkTargets();
    void ClearTargets();
    void ShowAim();
    void HideAim();
    void RestoreAim();

    Ref<Transform> _transform;
    Ref<WeaponAim> _aim;
    Ref<AudioData> _reloadAudio;
    int _faction = 0;
    Ref<Transform> _origin;
    EffectHandler<WeaponHandler> _effectHandler;
    WeaponList _inventory;
    std::shared_ptr<Weapon> _weapon;
    Ref<WeaponData> _weaponData;
    std::shared_ptr<qelt::Chronos::Timer> _reloadTimer;
    bool _isReloading = false;
    bool _quickReloadTried = false;
    /// The pawns that are marked as aimed at.
    std::vector<Ref<Pawn>> _targets;
};
