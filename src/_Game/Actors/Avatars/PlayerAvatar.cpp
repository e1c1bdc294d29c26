/*
 * Animates the hero from the player's events, and holds the weapon and the aim on top. OnCreate
 * needs a player: with one, it copies the controller, subscribes, and gives both arms a common
 * target. From then on the aim works in two parts: the arm solver follows _armTarget, while
 * OnLateUpdate turns the head by the stored rotation as long as _aim is set.
 */
#include "_Game/Actors/Avatars/PlayerAvatar.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorOverrideController.h"
#include "Engine/Animation/ArmIk.h"
#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Pawns/PawnMove.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Levels/Path/PathwayFollow.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponVisual.h"

REGISTER_TYPE(PlayerAvatar);

namespace {

// The limit for the death clip: one of 4.5 seconds plays at 1.5 times its speed, a shorter one at
// its own.
constexpr float LongestDeathSeconds = 3;
/// The hop at each turn, in seconds and metres: a hop that outlasts the turn would still be in the air at the next.
constexpr double LongestJumpSeconds = 2;
constexpr double HighestJump = 5;

} // namespace

void PlayerAvatar::Describe(TypeBuilder<PlayerAvatar>& type)
{
    type.Base<CharacterAvatar>();
    // The hero's own template leaves it to the player that nests it, who is its nearest parent anyway.
    type.Field("_player", &PlayerAvatar::_player).With(Optional{});
    type.Field("_headOffset", &PlayerAvatar::_headOffset).With(Ranges::Angle);
    type.Field("_turnJump", &PlayerAvatar::_turnJump);
    type.Field("_turnAnimation", &PlayerAvatar::_turnAnimation);
    type.Field("_jumpDuration", &PlayerAvatar::_jumpDuration).With(Range{0, LongestJumpSeconds});
    type.Field("_jumpPower", &PlayerAvatar::_jumpPower).With(Range{0, HighestJump});
    type.Field("_scalePower", &PlayerAvatar::_scalePower).With(Range{1, 2});
    type.Field("_leftArm", &PlayerAvatar::_leftArm).With(Required{});
    type.Field("_rightArm", &PlayerAvatar::_rightArm).With(Required{});
    type.Field("RankedEvent", &PlayerAvatar::RankedEvent);
    type.Field("TurnedEvent", &PlayerAvatar::TurnedEvent);
}

void PlayerAvatar::OnCreate()
{
    if (!_player)
        _player = GetComponentInParent<Player>();
    if (!_player)
        return;
    Setup();
    SubscribeToPlayer();
    SetUpArms();
}

void PlayerAvatar::SubscribeToPlayer()
{
    // Free movement and following a path drive the same animation. Both handlers skip the
    // cross-fade.
    const auto run = [this] { Move(true, true); };
    const auto halt = [this] { Move(false, true); };
    _player->Move().Began.Add(this, run);
    _player->Move().Stopped.Add(this, halt);
    _player->GetPathwayFollow().Began.Add(this, run);
    _player->GetPathwayFollow().Ended.Add(this, halt);

    _player->Turned.Add(this, &PlayerAvatar::OnTurned);
    _player->GetPawn().Died.Add(this, &PlayerAvatar::OnDied);
    _player->GetPawn().Revived.Add(this, &PlayerAvatar::Wait);
    _player->Rank().Ranked.Add(this, [this] { RankedEvent.Invoke(); });
}

void PlayerAvatar::SetUpArms()
{
    // As a child of the model, the target travels with it between calls to SetArmTarget.
    _armTarget = SceneObject::Create("armTarget", GetTransform())->GetTransform();
    for (const Ref<ArmIk>& arm : {_leftArm, _rightArm}) {
        arm->target = _armTarget;
        arm->bendGoal = _armTarget;
        // Off until the aim or SetArmIKActive wants it, so that the animation poses the arms.
        arm->SetEnabled(false);
    }
}

void PlayerAvatar::EquipWeapon(Weapon& weapon, const WeaponData& weaponData)
{
    // Call UnEquipWeapon before equipping another weapon, as the former model is not removed here.
    // A weapon without a controller leaves the hero's present clips in place.
    SetAnimator(weaponData.AnimatorControllerOverrider());
    if (_rightHandSocket && weaponData.Visual()) {
        _weaponVisual = Instantiate(weaponData.Visual(), _rightHandSocket);
        _weaponVisual->Initialize(weapon);
    }
}

void PlayerAvatar::UnEquipWeapon()
{
    // The field is emptied as it is read, so a second call finds nothing to destroy.
    if (const auto visual = std::exchange(_weaponVisual, {}))
        Destroy(visual->GetSceneObject());
}

void PlayerAvatar::ActivateAim()
{
    _aim = true;
    _rightArm->SetEnabled(true);
    // Turns the head now instead of at the next late update.
    AimHead();
}

void PlayerAvatar::DeactivateAim()
{
    _aim = false;
    _rightArm->SetEnabled(false);
}

void PlayerAvatar::SetHeadRotation(Quat rotation)
{
    // Stored so that AimHead can apply it again, with the offset, while the aim is on.
    _headRotation = rotation;
    // A model with no head to turn still aims with its arm.
    if (_headSocket)
        _headSocket->SetRotation(rotation);
}

void PlayerAvatar::SetArmTarget(Vec3 position, Quat rotation)
{
    _armTarget->SetPosition(position);
    _armTarget->SetRotation(rotation);
}

// Leaves _aim alone, so the head does not follow an arm that is switched on here.
void PlayerAvatar::SetArmIKActive(bool right, bool isActive)
{
    (right ? _rightArm : _leftArm)->SetEnabled(isActive);
}

void PlayerAvatar::SetAngle(float angle)
{
    _animator->SetFloat("Angle", angle);
}

void PlayerAvatar::Aim()
{
    // An attack or a reload may have left a higher multiplier behind.
    SetMultiplier(1);
    _animator->Play("Base Layer.Aiming");
}

void PlayerAvatar::Jump(float duration)
{
    // Finishes a hop still under way, so the new one starts from the ground and at normal size.
    // Started halfway, the scale would return to a stretched value.
    _jumpSequence.Complete();
    const Vec3 stretched(1 / _scalePower, _scalePower, 1 / _scalePower);
    // The jump ends at the local origin. The stretch takes half the time and its way back the
    // other half: 0.25 seconds each for a hop of 0.5.
    _jumpSequence = TweenSequence(this)
                        .Append(Tweens::LocalJump(GetTransform(), {}, _jumpPower, 1, duration))
                        .Join(Tweens::Scale(GetTransform(), stretched, duration / 2).SetLoops(2, LoopMode::Yoyo));
}

// Runs late so that the animator's pose for the frame does not replace the head's aim.
void PlayerAvatar::OnLateUpdate()
{
    if (_aim)
        AimHead();
}

void PlayerAvatar::AimHead()
{
    // With the offset on the right, its angles turn about the head's own axes, not the world's.
    if (_headSocket)
        _headSocket->SetRotation(_headRotation * FromEuler(_headOffset));
}

void PlayerAvatar::OnTurned(bool completed)
{
    // The hop and the turn animation belong to the call that does not complete the turn.
    if (completed) {
        TurnedEvent.Invoke();
        return;
    }
    if (_turnJump)
        Jump(_jumpDuration);
    if (_turnAnimation)
        _animator->SetTrigger("Turn");
}

void PlayerAvatar::OnDied()
{
    Death(LongestDeathSeconds, false);
    // The arm solver and the head's aim would otherwise override the pose of the death clip.
    DeactivateAim();
}
