/*
 * Stands between the wielder's controls and its weapons. Equip finds or builds a weapon, then
 * subscribes to its events and raises them again as the wielder's own, so listeners need not
 * follow each swap. The trigger calls go through Can, which a timed reload closes until the timer,
 * a perfect tap or a cancel ends it. Each update ages the effects, then moves the guide and
 * compares the weapon's search with the pawns already marked. Shared pointers keep a weapon alive
 * while it is being swapped or removed.
 */
#include "_Game/Weapons/Runtime/WeaponHandler.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "PlinkardTools/Core/Extensions/VectorX.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Runtime/WeaponAim.h"

using namespace PlinkardTools::Core::Extensions::VectorX;

REGISTER_TYPE(WeaponHandler);

namespace {

/// Up to this progress a tap is no attempt at a perfect reload: it was most likely meant as one more shot.
constexpr float PerfectReloadGrace = 0.2f;

} // namespace

void WeaponHandler::Describe(TypeBuilder<WeaponHandler>& type)
{
    type.Field("_transform", &WeaponHandler::_transform).With(Optional{});
    type.Field("_aim", &WeaponHandler::_aim).With(Optional{});
    type.Field("_reloadAudio", &WeaponHandler::_reloadAudio).With(Optional{});
    type.Field("_faction", &WeaponHandler::_faction).With(Range{Pawn::NoFaction, Pawn::OpponentFaction});
    type.Field("_origin", &WeaponHandler::_origin).With(Optional{});
    type.Field("QuickReloadSettings", &WeaponHandler::QuickReloadSettings).With(Ranges::Fraction);
    type.Field("QuickReload", &WeaponHandler::QuickReload);
}

void WeaponHandler::OnCreate()
{
    if (!_transform)
        _transform = GetTransform();
    _effectHandler.SetPositionProvider([this] { return _transform->Position(); });
}

void WeaponHandler::OnEnable()
{
    Active.Activated.Add(this, &WeaponHandler::ShowAim);
    Active.Deactivated.Add(this, &WeaponHandler::HideAim);
    ResumeReload();
}

void WeaponHandler::OnUpdate()
{
    _effectHandler.Update();
    // The local copy keeps the weapon alive should one of its effects put it away during the
    // update.
    if (const auto weapon = _weapon)
        weapon->Update(Time::Delta());
    if (!Can())
        return;
    if (_aim)
        _aim->Tick(*_weapon);
    MarkTargets();
}

void WeaponHandler::OnDisable()
{
    Active.Activated.RemoveAll(this);
    Active.Deactivated.RemoveAll(this);
    _effectHandler.Clear();
    // The reload is only halted: _isReloading stays set, so OnEnable picks it up where it stopped.
    PauseReload();
    ClearTargets();
}

Vec2 WeaponHandler::Position() const
{
    return ToVector2XZ(GetTransform().Position());
}

Vec2 WeaponHandler::Forward() const
{
    return Normalized(ToVector2XZ(GetTransform().Forward()));
}

Vec3 WeaponHandler::Point() const
{
    Vec3 point = _transform->Position();
    // Only the height comes from the origin: a body at (1, 0, 2) with an origin at (5, 1.2, 5)
    // gives (1, 1.2, 2).
    if (_origin)
        point.y = _origin->Position().y;
    return point;
}

void WeaponHandler::Equip(Ref<WeaponData> data)
{
    if (!data || data == _weaponData)
        return;
    // Before the new asset is noted, so that listeners to UnEquipped still find the old one in
    // Data().
    TryUnEquip();
    _weaponData = data;
    const Ref<Weapon> stored = TryGetWeaponFromInventoryByData(data);
    const auto weapon = (stored ? stored : TryAddWeaponInInventory(data))->shared_from_this();
    _weapon = weapon;
    StartRelaying(*weapon);
    if (_aim)
        _aim->Initialize(*weapon);
    // An arena's last kill can earn a weapon, when there is nothing left to aim at.
    if (!Active.Value())
        HideAim();
    Equipped.Raise(*weapon, *data);
}

void WeaponHandler::Disarm()
{
    TryUnEquip();
    _weaponData = {};
}

bool WeaponHandler::TryUnEquip()
{
    // This copy may be the last owner, when the inventory has dropped the weapon, and keeps it
    // alive until the end of the call.
    const auto weapon = _weapon;
    if (!weapon)
        return false;
    StopRelaying(*weapon);
    HideAim();
    UnEquipped.Raise(*weapon, *weapon->Data());
    _weapon = nullptr;
    return true;
}

void WeaponHandler::StartRelaying(Weapon& weapon)
{
    weapon.Shot.Add(this, [this] { Shot.Raise(GetWeapon()); });
    weapon.Projectiled.Add(this, [this](Projectile& projectile) { Projectiled.Raise(GetWeapon(), projectile); });
    weapon.Damaged.Add(this, [this](Pawn& pawn, Damage& damage) { Damaged.Raise(GetWeapon(), pawn, damage); });
    weapon.Killed.Add(this, [this](Pawn& pawn) { Killed.Raise(GetWeapon(), pawn); });
    weapon.Missed.Add(this, [this] { Missed.Raise(GetWeapon()); });
    weapon.Emptied.Add(this, [this] {
        if (_aim)
            _aim->Fade(true);
        Empty();
    });
}

void WeaponHandler::StopRelaying(Weapon& weapon)
{
    // Has to match StartRelaying event for event: a stored weapon can be equipped again, and a
    // subscription left behind would then raise its event twice.
    weapon.Shot.RemoveAll(this);
    weapon.Projectiled.RemoveAll(this);
    weapon.Damaged.RemoveAll(this);
    weapon.Killed.RemoveAll(this);
    weapon.Missed.RemoveAll(this);
    weapon.Emptied.RemoveAll(this);
}

Ref<Weapon> WeaponHandler::TryGetWeaponFromInventoryByData(Ref<WeaponData> data) const
{
    const auto found = std::ranges::find(_inventory, data, &Weapon::Data);
    return found != _inventory.end() ? found->get() : nullptr;
}

Ref<Weapon> WeaponHandler::TryGetWeaponFromInventoryByName(std::string_view displayName) const
{
    for (const auto& weapon : _inventory) {
        if (weapon->Data()->DisplayName() == displayName)
            return *weapon;
    }
    return {};
}

std::shared_ptr<EffectBase> WeaponHandler::TryGetWeaponEffect(std::string_view name, int tier) const
{
    for (const auto& weapon : _inventory) {
        if (auto effect = weapon->GetEffectHandler().TryGet(name, tier))
            return effect;
    }
    return nullptr;
}

Ref<Weapon> WeaponHandler::TryAddWeaponInInventory(Ref<WeaponData> data)
{
    if (const Ref<Weapon> namesake = TryGetWeaponFromInventoryByName(data->DisplayName())) {
        if (namesake == GetWeapon())
            TryUnEquip();
        TryRemoveWeaponFromInventory(*namesake);
    }
    return AddInInventory(data);
}

Ref<Weapon> WeaponHandler::AddInInventory(Ref<WeaponData> data)
{
    const auto weapon = std::make_shared<Weapon>(data, this);
    // Effects come before the refill, so one that changes the magazine's size counts in the first
    // load, and storing comes last, so Stored announces a loaded weapon.
    for (const Ref<EffectData> effect : data->Effects())
        weapon->GetEffectHandler().Add(*weapon, effect);
    weapon->Reload();
    TryAddWeaponInInventory(*weapon);
    return *weapon;
}

bool WeaponHandler::TryAddWeaponInInventory(Weapon& weapon)
{
    const auto shared = weapon.shared_from_this();
    if (std::ranges::find(_inventory, shared) != _inventory.end())
        return false;
    _inventory.push_back(shared);
    Stored.Raise(weapon, *weapon.Data());
    return true;
}

bool WeaponHandler::TryRemoveWeaponFromInventory(Weapon& weapon)
{
    // The erase drops the inventory's hold; this one lasts through the event below.
    const auto shared = weapon.shared_from_this();
    if (std::erase(_inventory, shared) == 0)
        return false;
    UnStored.Raise(weapon, *weapon.Data());
    return true;
}

void WeaponHandler::UnEquipAll()
{
    // The loop runs over a copy, as each removal shifts the inventory itself.
    for (const auto& weapon : WeaponList(_inventory))
        TryRemoveWeaponFromInventory(*weapon);
}

void WeaponHandler::ReloadAll()
{
    for (const auto& weapon : WeaponList(_inventory))
        weapon->Reload();
}

bool WeaponHandler::TryPressTrigger()
{
    return TryWorkTrigger(&Weapon::Press);
}

bool WeaponHandler::TryHoldTrigger()
{
    return TryWorkTrigger(&Weapon::Hold);
}

bool WeaponHandler::TryReleaseTrigger()
{
    return TryWorkTrigger(&Weapon::Release);
}

bool WeaponHandler::TryWorkTrigger(void (Weapon::*action)(Vec2))
{
    if (!Can())
        return false;
    ((*_weapon).*action)(Forward());
    return true;
}

bool WeaponHandler::TryStopCharge() const
{
    return _weapon && _weapon->Data()->GetUseMode() == UseMode::CHARGE;
}

void WeaponHandler::Reload(float duration)
{
    // Marks are not refreshed while reloading, so they would stay lit if left.
    ClearTargets();
    // Written as a negation so that a NaN counts as no duration, like zero and less.
    if (!(duration > 0)) {
        CompleteReload();
        return;
    }

    // The timer outlives this wielder, and may still have the handlers of the one before.
    if (!_reloadTimer)
        _reloadTimer = qelt::Chronos::CreateTimer("playerClock", "weaponWielder", 0);
    // Asking again in mid-reload starts over from zero, and clearing the old handlers keeps
    // CompleteReload from being added twice.
    StopReloading();
    _reloadTimer->SetDuration(duration);
    _reloadTimer->Resume();
    _reloadTimer->Completed.Add(this, &WeaponHandler::CompleteReload);
    _reloadTimer->Updated.Add(this, [this](float progress) { Reloading.Raise(GetWeapon(), progress); });

    if (QuickReload.Value()) {
        _quickReloadTried = false;
        QuickReloadSettings.Random();
    }
    _isReloading = true;
    Reloaded.Raise(GetWeapon(), true);
}

void WeaponHandler::CompleteReload()
{
    // Reached from the timer, from a perfect tap and from a reload without duration, so the timer
    // has to be stopped here as well.
    StopReloading();
    if (const auto weapon = _weapon) {
        weapon->Reload();
        Reloaded.Raise(GetWeapon(), false);
    }
    RestoreAim();
}

void WeaponHandler::CancelReload()
{
    StopReloading();
    Reloaded.Raise(GetWeapon(), false);
    RestoreAim();
}

void WeaponHandler::StopReloading()
{
    _isReloading = false;
    if (!_reloadTimer)
        return;
    _reloadTimer->Reset();
    _reloadTimer->Pause();
    _reloadTimer->Completed.Clear();
    _reloadTimer->Updated.Clear();
}

void WeaponHandler::PauseReload()
{
    // The flag is set only once the timer exists, so it also guards against a null timer.
    if (_isReloading)
        _reloadTimer->Pause();
}

void WeaponHandler::ResumeReload()
{
    if (_isReloading)
        _reloadTimer->Resume();
}

float WeaponHandler::ReloadProgress() const
{
    return _isReloading ? _reloadTimer->Progress() : 0;
}

bool WeaponHandler::CanPerfectReload() const
{
    // With no reload the progress is 0, which fails the last test, so _isReloading needs no test
    // of its own.
    return QuickReload.Value() && !_quickReloadTried && ReloadProgress() > PerfectReloadGrace;
}

bool WeaponHandler::TryPerfectReload()
{
    const Vec2 window = QuickReloadSettings.Area;
    const float progress = ReloadProgress();
    // Both ends of the window count: from 0.5 to 0.7, a tap at 0.7 completes the reload and one at
    // 0.71 does not, yet spends the attempt.
    const bool isPerfect =
        QuickReload.Value() && _isReloading && !_quickReloadTried && window.x <= progress && progress <= window.y;
    if (isPerfect)
        CompleteReload();
    _quickReloadTried = true;
    return isPerfect;
}

void WeaponHandler::MarkTargets()
{
    // A reference to the weapon's own list, which its next search overwrites, so both passes have
    // to finish first.
    const std::vector<Ref<Pawn>>& found = _weapon->Search(Forward());
    for (const Ref<Pawn> pawn : found) {
        if (std::ranges::find(_targets, pawn) == _targets.end()) {
            _targets.push_back(pawn);
            pawn->Aim(true);
        }
    }
    // With A and B marked and B and C found, C has just been added and A goes now, while B hears
    // nothing. An entry whose pawn is gone is dropped without a call.
    std::erase_if(_targets, [&](Ref<Pawn> pawn) {
        const bool isLeft = std::ranges::find(found, pawn) == found.end();
        if (isLeft && pawn)
            pawn->Aim(false);
        return isLeft;
    });
}

void WeaponHandler::ClearTargets()
{
    for (const Ref<Pawn> pawn : _targets) {
        if (pawn)
            pawn->Aim(false);
    }
    _targets.clear();
}

void WeaponHandler::ShowAim()
{
    if (!_aim)
        return;
    _aim->Show();
    _aim->Fade(false);
}

void WeaponHandler::HideAim()
{
    if (_aim)
        _aim->Hide();
}

void WeaponHandler::RestoreAim()
{
    // While inactive the guide is hidden, and ShowAim sets its colour when it returns.
    if (_aim && Active.Value())
        _aim->Fade(false);
}
