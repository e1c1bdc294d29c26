/*
 * Runs the player as a set of event handlers around one switch, `Active`. `Initialize` subscribes
 * to the pawn, the weapon handler and the combo; from then on touches go to the weapon handler,
 * and its events come back here to drive the rotator, the avatar, the combo and the reload dial.
 * `OnUpdate` poses arm and head along the aim and starts a half turn when the body has fallen too
 * far behind. Walking, dying and reviving work through `Active`, whose handlers raise or lower the
 * weapon. `Reset` counts on those subscriptions, so `Initialize` has to come first.
 */
#include "_Game/Actors/Player/Player.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Events/EventSystem.h"
#include "Engine/VirtualCamera/ImpulseSource.h"
#include "PlinkardTools/Core/Helpers/Haptics.h"
#include "_Game/Actors/Avatars/PlayerAvatar.h"
#include "_Game/Actors/Avatars/RagdollAvatar.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Pawns/PawnMove.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/PlayerCombo.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Hud/Filters/FilterMaster.h"
#include "_Game/Hud/Floating/FloaHealth.h"
#include "_Game/Hud/Floating/FloaText.h"
#include "_Game/Hud/Player/LoadoutView.h"
#include "_Game/Hud/Player/MagazineView.h"
#include "_Game/Hud/Reload/ReloadView.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Path/PathwayFollow.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Menus/PlayerMenu.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

REGISTER_TYPE(Player);

namespace {

/// Degrees between the aim and the body beyond which the body turns round, and beyond which a shot snaps it round.
constexpr float TurnAngle = 85;
constexpr float SnapAngle = 90;
constexpr float HalfTurn = 180;
/// A turn of the body, in seconds; the aim waits for it.
constexpr double LongestTurnSeconds = 2;
/// Where the right hand reaches for, in metres from the aim's pivot.
constexpr Range ArmReach{-5, 5};

constexpr float AlignSeconds = 0.1f;
constexpr float FaceDestinationSeconds = 0.2f;
constexpr float WalkSpeed = 5;

constexpr float DialFadeSeconds = 0.2f;
constexpr float DialPunchSeconds = 0.5f;
constexpr float DialPunchStrength = 0.2f;
constexpr float PerfectTextSeconds = 2;
constexpr int PerfectTextSize = 32;

constexpr float FlashAlpha = 0.2f;
constexpr float FlashInSeconds = 0.1f;
constexpr float FlashOutSeconds = 0.9f;

// Raw damage, and a type that the library has no entry for, flash red. The alpha is set here in
// every case, whatever the library's colour carries.
Color FlashColorOf(DamageLibrary::DamageType type)
{
    const DamageLibrary::Item* item =
        type == DamageLibrary::DamageType::RAW ? nullptr : GameManager::Library()->Damages()->TryGet(type);
    return (item ? item->Color : Color::Red).WithAlpha(FlashAlpha);
}

void ShowWeaponViews(bool shown)
{
    const auto hud = Menus::PlayerMenu::Instance();
    // Without a player menu there are no views to switch, and the player still activates and
    // deactivates as usual.
    if (!hud)
        return;
    if (shown) {
        hud->GetLoadoutView()->Show();
        hud->GetMagazineView()->Show();
    } else {
        hud->GetLoadoutView()->Hide();
        hud->GetMagazineView()->Hide();
    }
}

} // namespace

void Player::Describe(TypeBuilder<Player>& type)
{
    type.Field("_rotator", &Player::_rotator).With(Required{});
    type.Field("_weaponHandler", &Player::_weaponHandler).With(Required{});
    type.Field("_avatar", &Player::_avatar).With(Required{});
    type.Field("_ragdoll", &Player::_ragdoll).With(Optional{});
    type.Field("_pawn", &Player::_pawn).With(Required{});
    type.Field("_pathwayFollow", &Player::_pathwayFollow).With(Required{});
    type.Field("_impulse", &Player::_impulse).With(Required{});
    type.Field("_reloadView", &Player::_reloadView).With(Required{});
    type.Field("_pawnMove", &Player::_pawnMove).With(Required{});
    type.Field("_pawnRank", &Player::_pawnRank).With(Required{});
    type.Field("_combo", &Player::_combo).With(Required{});
    type.Field("_effectReceiver", &Player::_effectReceiver).With(Required{});
    type.Field("_turnDuration", &Player::_turnDuration).With(Range{0, LongestTurnSeconds});
    type.Field("_aimOffset", &Player::_aimOffset).With(ArmReach);
}

// The run

void Player::Initialize()
{
    _healthLost = _totalHealthLost = 0;
    Active.Activated.Add(this, &Player::OnActivated);
    Active.Deactivated.Add(this, &Player::OnDeactivated);

    ApplyHealthFormula();
    // The base from the level formula and the bonus from the rank are both in place before the
    // pawn initialises itself below.
    _pawn->HealthStat().AddAdder("rank", RankMaster::Health(RankMaster::Rank()));
    RestartRank();
    _rotator->Initialize();
    _pawn->Initialize();
    _reloadView->SetAlpha(0);

    _pawn->Damaged.Add(this, &Player::OnDamaged);
    _pawn->Died.Add(this, &Player::OnDied);
    _pawn->Revived.Add(this, &Player::OnRevived);
    _weaponHandler->SetOrigin(_avatar->TryGetSocket("RightHand"));
    SubscribeToWielder();
    _combo->Changed.Add(this, &Player::OnComboChanged);

    // This comes after the subscriptions, so that whatever the receiver sets off while it starts
    // up reaches the handlers above.
    _effectReceiver->Initialize();
    if (const auto bars = FloaHealth::Instance())
        bars->Show(_pawn);
}

void Player::SubscribeToWielder()
{
    WeaponHandler& wielder = *_weaponHandler;
    wielder.Stored.Add(this, &Player::OnWeaponStored);
    wielder.Equipped.Add(this, &Player::OnWeaponEquipped);
    wielder.UnEquipped.Add(this, &Player::OnWeaponUnEquipped);
    wielder.Reloaded.Add(this, &Player::OnWeaponReloaded);
    // A hit and a kill share one handler, which counts them once for each press.
    wielder.Damaged.Add(this, &Player::OnWeaponHit);
    wielder.Killed.Add(this, &Player::OnWeaponHit);
    wielder.Missed.Add(this, &Player::OnWeaponMissed);
    wielder.Emptied.Add(this, &Player::OnWeaponEmptied);
    wielder.Reloading.Add(this, &Player::OnWeaponReloading);
    wielder.Shot.Add(this, &Player::OnWeaponShot);
}

void Player::Reset()
{
    _healthLost = _totalHealthLost = 0;
    _effectReceiver->Reset();
    _combo->Reset();
    _weaponHandler->UnEquipAll();
    _weaponHandler->CancelReload();
    _weaponHandler->Disarm();
    // The formula reads the current level index, so the maximum is worked out again before the
    // pawn is revived.
    ApplyHealthFormula();
    _pawn->Revive();
    RestartRank();
    _effectReceiver->Initialize();
}

void Player::ApplyHealthFormula()
{
    _pawn->SetMaxHealth(GameManager::Settings()->PlayerHealth().Calculate(Level::Index()));
}

void Player::RestartRank()
{
    // The requirement is set before the reset, so that the rank starts over under the current
    // settings.
    _pawnRank->SetExperienceRequireOperator(GameManager::Settings()->PlayerExperience());
    _pawnRank->Reset();
}

void Player::OnDestroy()
{
    if (const auto bars = FloaHealth::Instance())
        bars->Hide(_pawn);
}

void Player::Pause()
{
    if (_weaponHandler->IsReloading())
        _weaponHandler->PauseReload();
    _rotator->Pause();
    _avatar->SetAnimatorActive(false);
    _pathwayFollow->Pause();
}

void Player::Resume()
{
    // `BeginReload` has already paused the rotator, and it has to stay so until the reload ends.
    // `OnWeaponReloaded` starts it again then, so here it resumes only if no reload is running.
    if (_weaponHandler->IsReloading())
        _weaponHandler->ResumeReload();
    else
        _rotator->Resume();
    _pathwayFollow->Resume();
    _avatar->SetAnimatorActive(true);
}

void Player::OnActivated()
{
    _rotator->Resume();
    _avatar->ActivateAim();
    _weaponHandler->Active.Activate();
    StopTurning();
    ShowWeaponViews(true);
    // `ResetRotation` covers the rotator, the pawn and the avatar but not the player's own
    // transform, so that one is straightened here.
    GetTransform().SetLocalRotation({});
}

void Player::OnDeactivated()
{
    _weaponHandler->Active.Deactivate();
    LowerWeapon();
    // The combo ends with every deactivation, so it carries over neither a walk to another place
    // nor a death.
    _combo->Reset();
    ResetRotation();
    StopTurning();
    ShowWeaponViews(false);
}

void Player::MoveTo(Vec3 position, std::function<void(Vec3)> then)
{
    // `then` runs while the player is still inactive, so it can prepare the place before touches
    // count again.
    const auto arrive = [this, then = std::move(then)](Vec3 destination) {
        if (then)
            then(destination);
        Active.Activate();
    };

    // The rotation is reset before the look-at tween starts. `OnDeactivated` resets it too, so
    // deactivating after `LookAt` could undo the start of that turn.
    ResetRotation();
    Active.Deactivate();
    _pawnMove->LookAt(position, FaceDestinationSeconds);
    _pawnMove->MoveWithSpeed(position, WalkSpeed, Bind(this, arrive));
}

// Touches

bool Player::IsPointerOverUIObject(const FingerTouch& finger)
{
    return EventSystem::IsPointerOverUI(finger.current);
}

void Player::OnDown(const FingerTouch& finger)
{
    if (!Active.Value() || IsPointerOverUIObject(finger))
        return;
    // The perfect reload is asked about first, so a press that could serve both goes to the reload
    // and not to the trigger.
    if (_weaponHandler->CanPerfectReload())
        AttemptPerfectReload();
    else if (_weaponHandler->Can())
        PullTrigger();
}

void Player::OnHeld(const FingerTouch& finger)
{
    if (Active.Value() && !IsPointerOverUIObject(finger))
        _weaponHandler->TryHoldTrigger();
}

void Player::OnUp(const FingerTouch&)
{
    // Unlike a press, a release counts over the UI as well. A finger that goes down on the field
    // and slides onto a button would otherwise leave the trigger held.
    if (!Active.Value())
        return;
    _weaponHandler->TryReleaseTrigger();
    // A charge had paused the rotator in `PullTrigger`. If letting go has led to a reload, the
    // rotator stays paused, and the end of that reload resumes it.
    if (_weaponHandler->TryStopCharge() && !_weaponHandler->IsReloading())
        _rotator->Resume();
}

void Player::PullTrigger()
{
    // Each press opens the way for one new step of the combo.
    _comboUpped = false;
    // A shot does not wait for the tweened turn once the body is far off. With the aim 95 degrees
    // away the body snaps to it; at 88 it is left to the turn that `OnUpdate` starts.
    if (AimAngle() > SnapAngle)
        AlignPawnWithWeapon(true);
    _avatar->SetHeadRotation(_weaponHandler->GetTransform().Rotation());
    _weaponHandler->TryPressTrigger();
    // The sweep stands still while a charge builds, so the shot goes where the aim was when the
    // finger came down. `OnUp` sets it going again.
    if (_weaponHandler->Data()->GetUseMode() == UseMode::CHARGE)
        _rotator->Pause();
}

void Player::AttemptPerfectReload()
{
    const bool success = _weaponHandler->TryPerfectReload();
    if (success) {
        _reloadView->Sucess();
        if (const auto texts = FloaText::Instance()) {
            texts->Show(_pawn->WorldPosition(), "Perfect Reload",
                        {.animationSpeed = PerfectTextSeconds,
                         .color = GameManager::Library()->GetPalette()->GetColorById("yellow"),
                         .fontSize = PerfectTextSize});
        }
    } else {
        _reloadView->Failed();
        _reloadView->RadiusPunch(DialPunchSeconds, DialPunchStrength);
    }
    Perfected.Raise(success);
}

// The body follows the aim

void Player::OnUpdate()
{
    // A reload has lowered the weapon, and a walk turns the pawn with its own tween. Posing the
    // arm or turning the body now would work against them.
    if (!Active.Value() || _weaponHandler->IsReloading() || _pawnMove->IsMoving() || _pawn->IsDead())
        return;
    PoseForAim();
    if (NeedsTurn())
        TurnRotation();
}

float Player::AimAngle() const
{
    return AngleBetween(_rotator->PlaneForward(), _pawn->PlaneForward());
}

// While the aim sweeps, the limit is 85 degrees; while it stands still, 180 - 85 = 95. Held at 90,
// a half turn would leave 90 again, so the body stays. Held at 100, a half turn leaves 80 and the
// body comes to rest.
bool Player::NeedsTurn() const
{
    // An aim that is held still square to the body, by a pause or a charge, is too far from both ways of facing: the
    // body would hop round and round.
    return AimAngle() > (_rotator->IsRotating() ? TurnAngle : HalfTurn - TurnAngle);
}

void Player::PoseForAim()
{
    const Transform& aim = _rotator->Pivot();
    // The offset is turned into the aim's axes, and its height is then added once more along the
    // world's. With the aim unturned, an offset of (0, 1, 2) reaches (0, 2, 2) from the player.
    const Vec3 reach = aim.TransformDirection(_aimOffset) + Vec3(0, _aimOffset.y, 0);
    _avatar->SetArmTarget(GetTransform().Position() + reach, aim.Rotation());
    _avatar->SetHeadRotation(_weaponHandler->GetTransform().Rotation());
}

void Player::TurnRotation()
{
    // A turn under way is left to finish. The rotation is relative, so a second one on top of it
    // would carry the body past its half turn.
    if (_turn)
        return;
    // The body goes round in the direction of the sweep, which is a positive angle when clockwise.
    const Vec3 degrees(0, _rotator->Clockwise() ? HalfTurn : -HalfTurn, 0);
    _turn = Tweens::LocalRotateBy(_pawn->GetTransform(), degrees, _turnDuration).OnComplete(this, [this] {
        Turned.Raise(true);
    });
    // The tween is stored before the listeners hear of the start, so one that calls `StopTurning`
    // finds it there to stop.
    Turned.Raise(false);
}

void Player::StopTurning()
{
    _turn.Kill();
}

void Player::ResetRotation()
{
    _rotator->Reset();
    _pawn->GetTransform().SetLocalRotation({});
    _avatar->GetTransform().SetLocalRotation({});
}

void Player::AlignPawnWithWeapon(bool instant)
{
    const Vec2 aim = _weaponHandler->Forward();
    // The weapon's direction is given in the ground plane, so its y becomes world z and the body
    // stays upright.
    const Vec3 direction(aim.x, 0, aim.y);
    if (instant)
        _pawn->GetTransform().SetForward(direction);
    else
        AlignTo(direction, AlignSeconds);
}

void Player::AlignTo(Vec3 direction, float duration, Action then)
{
    _alignTweener.Kill();
    // The tween looks at a point, so the direction is added to the player's position to make one.
    // A new alignment replaces one that is still running.
    _alignTweener =
        Tweens::LookAt(_pawn->GetTransform(), GetTransform().Position() + direction, duration).SetEase(Ease::Linear);
    if (then)
        _alignTweener.OnComplete(this, std::move(then));
}

// Shared by deactivation and the start of a reload. It has no single counterpart: `OnActivated`
// and `OnWeaponReloaded` each resume the rotator and raise the aim again.
void Player::LowerWeapon()
{
    _rotator->Pause();
    _avatar->SetHeadRotation(_pawn->GetTransform().Rotation());
    _avatar->DeactivateAim();
}

// Weapons

bool Player::TryEquip(Ref<WeaponData> weaponData, bool instant)
{
    WeaponHandler& wielder = *_weaponHandler;
    if (weaponData == wielder.Data()) {
        const auto weapon = wielder.GetWeapon();
        // A full weapon, or one that is already reloading, is left alone. The result is false in
        // either case, since no switch took place.
        if (weapon && !weapon->IsFull() && !wielder.IsReloading())
            wielder.Reload(instant ? 0 : weaponData->Reload());
        return false;
    }

    // The reload in progress is for the weapon about to be put away, so it ends before the switch.
    wielder.CancelReload();
    wielder.Equip(weaponData);
    Weapon& weapon = *wielder.GetWeapon();
    // Changes of the combo reach only the weapon in hand, through `OnComboChanged`. One that is
    // drawn later has missed them and is given the current multiplier here.
    weapon.GetDamage().AddMultiplier("combo", _combo->Multiplier());
    weapon.GetDamage().AddAdder("rank", RankMaster::Damage(RankMaster::Rank()));
    // A weapon that was put away empty starts its reload as it is drawn. It takes the full time,
    // whatever `instant` says.
    if (weapon.IsEmpty())
        wielder.Reload(weaponData->Reload());
    return true;
}

void Player::OnWeaponStored(Weapon&, WeaponData& weaponData)
{
    // With empty hands, a stored weapon is drawn straight away; otherwise it is only carried.
    if (!_weaponHandler->GetWeapon())
        TryEquip(weaponData, true);
}

void Player::OnWeaponEquipped(Weapon& weapon, WeaponData& weaponData)
{
    _rotator->SetSpeed(weaponData.Speed(), 0);
    _avatar->EquipWeapon(weapon, weaponData);
    if (!_weaponHandler->GetWeapon())
        TryEquip(weaponData, true);
}

void Player::OnWeaponUnEquipped()
{
    _avatar->UnEquipWeapon();
}

void Player::OnWeaponShot()
{
    const WeaponData& weaponData = *_weaponHandler->Data();
    PlinkardTools::Core::Helpers::Haptics::PlayHaptic(weaponData.Haptic(), false);
    // A weapon with no screenshake sends no impulse at all, rather than one of strength 0.
    if (weaponData.Screenshake() > 0)
        _impulse->Emit(weaponData.Screenshake());
}

void Player::OnWeaponHit()
{
    // `std::exchange` sets the flag and returns its old value. The first hit after a press finds
    // false and steps the combo up; if the same press hits two more targets, they find true and
    // add nothing.
    if (!std::exchange(_comboUpped, true))
        _combo->Up();
}

void Player::OnWeaponMissed()
{
    // A miss resets the combo even when the same press has already scored a hit.
    _combo->Reset();
}

void Player::OnComboChanged()
{
    const auto weapon = _weaponHandler->GetWeapon();
    // With no weapon ready there is nothing to update; `TryEquip` passes the current multiplier on
    // to the next one drawn.
    if (weapon && weapon->IsInitialized())
        weapon->GetDamage().AddMultiplier("combo", _combo->Multiplier());
}

void Player::OnWeaponEmptied()
{
    // The combo shortens the reload: 2 seconds at a multiplier of 1.25 become 1.6. The duration is
    // worked out here, before the end of the reload resets the combo.
    _weaponHandler->Reload(_weaponHandler->Data()->Reload() / _combo->Multiplier());
}

void Player::OnWeaponReloaded(Ref<Weapon>, bool began)
{
    // This hears of both the start and the end of a reload. A start that reaches a dead pawn is
    // handled like an end: the combo and the dial are cleared, and the weapon stays down.
    if (began && !_pawn->IsDead()) {
        BeginReload();
        return;
    }

    _combo->Reset();
    _reloadView->FadeOut(DialFadeSeconds);
    if (_pawn->IsDead())
        return;
    _rotator->Resume();
    // A reload may end on the way to the next arena, where nothing would move the arm and the head.
    if (Active.Value())
        _avatar->ActivateAim();
}

void Player::BeginReload()
{
    LowerWeapon();
    _avatar->Reload(_weaponHandler->Data()->Reload(), false);

    _reloadView->FadeIn(DialFadeSeconds);
    _reloadView->Default();
    // The mark and the range are read at the start of each reload, so a change made between two
    // reloads shows on the next one.
    _reloadView->SetMarkActive(_weaponHandler->QuickReload.Value());
    _reloadView->SetRange(_weaponHandler->QuickReloadSettings.Area);
}

void Player::OnWeaponReloading(Ref<Weapon>, float progress)
{
    _reloadView->SetPin(progress);
    _reloadView->SetFillAmount(progress);
}

// Health

void Player::OnDamaged(Pawn&, Damage& damage)
{
    if (const auto filters = FilterMaster::Instance())
        filters->Flash(FlashColorOf(damage.Type), FlashInSeconds, FlashOutSeconds);
    // Damage over time still flashes the screen and counts as lost health, but does not shake the
    // camera.
    if (!damage.IsDamageOverTime)
        _impulse->Emit();
    // Both counters grow by the same amount here and start from 0 together. They differ only once
    // a setter has changed one of them.
    _healthLost += damage.Amount;
    _totalHealthLost += damage.Amount;
}

void Player::OnDied()
{
    _avatar->SetDeathMaterial();
    _avatar->DeactivateAim();
    // Should cancelling raise `Reloaded`, the check for a dead pawn in its handler keeps the aim
    // from coming back up.
    _weaponHandler->CancelReload();
    Active.Deactivate();
}

void Player::OnRevived()
{
    _avatar->SetDefaultMaterial();
    // `Reset` does not activate the player itself; it relies on the pawn's revival leading here.
    Active.Activate();
}

void Player::DebugAddHealth(int health)
{
    const auto amount = static_cast<float>(health);
    // The maximum is set first, so that the heal has room for the whole amount.
    _pawn->SetMaxHealth(amount);
    Heal(_pawn, amount).Trigger();
}

// The parts

Rotator& Player::GetRotator() const
{
    // This getter and those below dereference without a check, relying on the fields that
    // `Describe` marks as required.
    return *_rotator;
}

WeaponHandler& Player::GetWeaponHandler() const
{
    return *_weaponHandler;
}

PlayerAvatar& Player::Avatar() const
{
    return *_avatar;
}

Pawn& Player::GetPawn() const
{
    return *_pawn;
}

PawnMove& Player::Move() const
{
    return *_pawnMove;
}

PawnRank& Player::Rank() const
{
    return *_pawnRank;
}

PlayerCombo& Player::Combo() const
{
    return *_combo;
}

PathwayFollow& Player::GetPathwayFollow() const
{
    return *_pathwayFollow;
}

PlayerEffectReceiver& Player::GetEffectReceiver() const
{
    return *_effectReceiver;
}
