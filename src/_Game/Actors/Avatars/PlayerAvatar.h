#pragma once

#include "Engine/Reflection/EventList.h"
#include "_Game/Actors/Avatars/CharacterAvatar.h"

class ArmIk;
class Player;
class Weapon;
class WeaponData;
class WeaponVisual;

/// The hero's model. On top of its animation it holds the weapon, points its right arm and its head along the aim,
/// and hops when the body turns.
class PlayerAvatar final : public CharacterAvatar {
public:
    static void Describe(TypeBuilder<PlayerAvatar>& type);

    /// Puts the weapon's model in its right hand, and takes on the weapon's clips.
    void EquipWeapon(Weapon& weapon, const WeaponData& weaponData);
    void UnEquipWeapon();

    void ActivateAim();
    void DeactivateAim();
    /// These are in world space.
    void SetHeadRotation(Quat rotation);
    void SetArmTarget(Vec3 position, Quat rotation);
    void SetWeaponRotation(Quat rotation) { _weaponRotation = rotation; }

    void SetArmIKActive(bool right, bool isActive);
    void SetAngle(float angle);
    /// Jumps to the aiming state.
    void Aim();
    /// Hops on the spot, stretching on the way up.
    void Jump(float duration);

    EventList RankedEvent;
    /// When a body turn ends.
    EventList TurnedEvent;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void SubscribeToPlayer();
    void SetUpArms();
    void AimHead();
    void OnTurned(bool completed);
    void OnDied();

    Ref<Player> _player;
    /// Euler angles on top of the head's rotation while it aims.
    Vec3 _headOffset;
    bool _turnJump = true;
    bool _turnAnimation = true;
    float _jumpDuration = 0.5f;
    /// The hop's height.
    float _jumpPower = 2;
    /// How many times taller, and thinner, it is at the top of the hop: from 1 to 2.
    float _scalePower = 2;
    Ref<ArmIk> _leftArm;
    Ref<ArmIk> _rightArm;

    Quat _headRotation;
    Quat _weaponRotation;
    bool _aim = false;
    Ref<WeaponVisual> _weaponVisual;
    Ref<Transform> _armTarget;
    Tween _jumpSequence;
};
