#pragma once

#include "Engine/Tween/Tween.h"
#include "PlinkardTools/TouchInput/BaseTouchInput.h"
#include "_Game/Actors/Stats/Status.h"

class ImpulseSource;
class PathwayFollow;
class Pawn;
class PawnMove;
class PawnRank;
class PlayerAvatar;
class PlayerCombo;
class PlayerEffectReceiver;
class RagdollAvatar;
class ReloadView;
class Rotator;
class Weapon;
class WeaponData;
class WeaponHandler;
struct Damage;

/// Turns touches into shots, and wires the parts of the player's template together.
///
/// The player never aims by hand: the `Rotator` sweeps the aim, the body hops round to keep up with it, and a press
/// fires along it. During a reload, a press is that reload's one attempt at a perfect reload, or nothing.
class Player final : public PlinkardTools::TouchInput::BaseTouchInput {
public:
    using FingerTouch = PlinkardTools::TouchInput::FingerTouch;

    static void Describe(TypeBuilder<Player>& type);

    Rotator& GetRotator() const;
    WeaponHandler& GetWeaponHandler() const;
    PlayerAvatar& Avatar() const;
    Pawn& GetPawn() const;
    PawnMove& Move() const;
    PawnRank& Rank() const;
    PlayerCombo& Combo() const;
    PathwayFollow& GetPathwayFollow() const;
    PlayerEffectReceiver& GetEffectReceiver() const;

    /// The damage taken since `Initialize` or `Reset`.
    float HealthLost() const { return _healthLost; }
    void SetHealthLost(float amount) { _healthLost = amount; }
    float TotalHealthLost() const { return _totalHealthLost; }
    void SetTotalHealthLost(float amount) { _totalHealthLost = amount; }

    /// Call it once. Whoever has subscribed to the player's parts by then hears of their events before the player.
    void Initialize();
    /// Starts a new run in place.
    void Reset();

    /// Switches to a weapon that it carries and returns true. Given the one in its hand, it reloads that instead,
    /// at once if `instant`.
    bool TryEquip(Ref<WeaponData> weaponData, bool instant);

    /// Holds the sweep, the reload, the animation and the walk along the path. Presses still fire.
    void Pause();
    void Resume();

    /// Walks there, inactive on the way.
    void MoveTo(Vec3 position, std::function<void(Vec3)> then = {});

    /// Makes `health` the base of its maximum health, and heals it by as much.
    void DebugAddHealth(int health);

    /// Faces and aims straight ahead.
    void ResetRotation();
    /// Leaves a body turn where it is.
    void StopTurning();
    void AlignPawnWithWeapon(bool instant);
    void AlignTo(Vec3 direction, float duration, Action then = {});

    static bool IsPointerOverUIObject(const FingerTouch& finger);

    /// While it is off, the player neither aims nor fires.
    Status Active{true, false};

    /// With false when a body turn starts, and true when it ends.
    Event<bool> Turned;
    /// After each attempt at a perfect reload, with whether it succeeded.
    Event<bool> Perfected;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void OnDown(const FingerTouch& finger) override;
    void OnHeld(const FingerTouch& finger) override;
    void OnUp(const FingerTouch& finger) override;
    void OnTap(const FingerTouch&) override {}
    void OnSwipe(const PlinkardTools::TouchInput::SwipeInfo&) override {}

    void PullTrigger();
    void AttemptPerfectReload();

    /// Degrees between the aim and the way the body faces.
    float AimAngle() const;
    bool NeedsTurn() const;
    void PoseForAim();
    void TurnRotation();

    void ApplyHealthFormula();
    void RestartRank();
    void SubscribeToWielder();

    void OnActivated();
    void OnDeactivated();
    void OnDamaged(Pawn& pawn, Damage& damage);
    void OnDied();
    void OnRevived();

    void OnWeaponStored(Weapon& weapon, WeaponData& weaponData);
    void OnWeaponEquipped(Weapon& weapon, WeaponData& weaponData);
    void OnWeaponUnEquipped();
    void OnWeaponShot();
    void OnWeaponHit();
    void OnWeaponMissed();
    void OnWeaponEmptied();
    void OnWeaponReloaded(Ref<Weapon> weapon, bool began);
    void OnWeaponReloading(Ref<Weapon> weapon, float progress);
    void OnComboChanged();

    void BeginReload();
    void LowerWeapon();

    Ref<Rotator> _rotator;
    Ref<WeaponHandler> _weaponHandler;
    Ref<PlayerAvatar> _avatar;
    Ref<RagdollAvatar> _ragdoll;
    Ref<Pawn> _pawn;
    Ref<PathwayFollow> _pathwayFollow;
    Ref<ImpulseSource> _impulse;
    Ref<ReloadView> _reloadView;
    Ref<PawnMove> _pawnMove;
    Ref<PawnRank> _pawnRank;
    Ref<PlayerCombo> _combo;
    Ref<PlayerEffectReceiver> _effectReceiver;
    /// Seconds for half a turn of the body.
    float _turnDuration = 0;
    /// From the player to where its hand reaches, in the rotator's axes. The height counts twice.
    Vec3 _aimOffset;

    Tween _turn;
    Tween _alignTweener;
    /// This press has had its step of the combo.
    bool _comboUpped = false;
    float _healthLost = 0;
    float _totalHealthLost = 0;
};
