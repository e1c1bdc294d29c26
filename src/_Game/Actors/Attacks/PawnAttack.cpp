/*
 * Runs an attack on a clock's timer and works out where the attacker must stand for it. Begin sets
 * the timer with Tick as its step and End as its finish, and Tick calls TriggerAttack once
 * progress passes the trigger time. In a looping attack that call sets the same timer to the
 * cooldown, after which ResetCooldown begins the next attack.
 */
#include "_Game/Actors/Attacks/PawnAttack.h"

#include "Engine/Engine.h"
#include "PlinkardTools/AudioManager/AudioData.h"
#include "_Game/Actors/Clocks/Clockable.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Levels/Formulas/Operator.h"

namespace {

/// An attacker walks this much closer than it must, so that stopping a little short still leaves it in range.
constexpr float RangeMargin = 0.5f;
/// An attack and its cooldown, in seconds of the clock. A mob kept longer would seem to have stopped.
constexpr double LongestAttack = 60;

} // namespace

void PawnAttack::Describe(TypeBuilder<PawnAttack>& type)
{
    type.Field("_pawn", &PawnAttack::_pawn).With(Required{});
    type.Field("_clockable", &PawnAttack::_clockable).With(Required{});
    type.Field("_damageAudio", &PawnAttack::_damageAudio).With(Optional{});
    type.Field("_damage", &PawnAttack::_damage).With(Range{0, Operator::LargestTerm});
    type.Field("_range", &PawnAttack::_range).With(Ranges::Distance);
    type.Field("_duration", &PawnAttack::_duration).With(Range{0, LongestAttack});
    type.Field("_attackCooldown", &PawnAttack::_attackCooldown).With(Range{0, LongestAttack});
    type.Field("_triggerTime", &PawnAttack::_triggerTime).With(Ranges::Fraction);
    type.Field("_attacked", &PawnAttack::_attacked);
}

void PawnAttack::Begin(bool overrideCooldown, bool loop)
{
    // The flag is set here and cleared only in ResetCooldown, so it covers the attack as well as
    // its cooldown. An attack begun without `loop` sets no cooldown timer, so the next one needs
    // `overrideCooldown`.
    if (overrideCooldown || !_cooldownActive) {
        _attacked = false;
        _looping = loop;
        _cooldownActive = true;
        _clockable->SetTimer(_duration, Bind(this, &PawnAttack::End), Bind(this, &PawnAttack::Tick));
        Began.Raise();
    } else if (!_target) {
        End();
    }
}

void PawnAttack::ResetCooldown()
{
    // Cleared first, or Begin, called without the override, would refuse.
    _cooldownActive = false;
    Begin(false, true);
}

void PawnAttack::Pause()
{
    _clockable->Pause();
}

void PawnAttack::Resume()
{
    _clockable->Resume();
}

void PawnAttack::Tick(float progression)
{
    if (!_target)
        return;
    // Progress is a share of the duration: with a duration of 2 and a trigger time of 0.25, the
    // first tick past 0.5 seconds strikes. `_attacked` keeps later ticks from striking again.
    if (progression > _triggerTime && !_attacked) {
        // Ending here skips TriggerAttack, so no cooldown is set and a loop stops with its
        // target's death.
        if (_target->IsDead()) {
            End();
            return;
        }
        TriggerAttack();
        _attacked = true;
    }
    Updated.Raise(progression);
}

void PawnAttack::TriggerAttack()
{
    // The hit may have cost the attacker its life, or ended the run. The timer is no longer ours then.
    if (_looping && !_pawn->IsDead() && GetSceneObject().IsActiveInHierarchy())
        _clockable->SetTimer(_attackCooldown, Bind(this, &PawnAttack::ResetCooldown));
}

void PawnAttack::End()
{
    Ended.Raise();
    _clockable->Timer()->Reset();
}

Pawn& PawnAttack::Attacker() const
{
    return *_pawn;
}

void PawnAttack::InflictDamage()
{
    // Kept in a local, as the damage may set off code that changes `_target`, and Inflicted must
    // name the pawn that was hit.
    const Ref<Pawn> target = _target;
    Damage(_pawn, target, _damage).Trigger();
    Inflicted.Raise(*target, _damage);
}

void PawnAttack::PlayDamageAudio() const
{
    if (_damageAudio)
        _damageAudio->Play();
}

float PawnAttack::Reach(const Pawn& target) const
{
    // From centre to centre: radii of 0.5 and 1 with a range of 2 give 3.5.
    return _pawn->Radius() + target.Radius() + _range;
}

bool PawnAttack::IsInRange(Ref<Pawn> target) const
{
    return target && glm::distance(_pawn->PlanePosition(), target->PlanePosition()) <= Reach(*target);
}

Vec3 PawnAttack::GetInRangePosition(Ref<Pawn> target) const
{
    if (!target)
        return -Axis::Up;
    const Vec2 away = Normalized(_pawn->PlanePosition() - target->PlanePosition());
    // On the line from the target to the attacker. A reach of 3.5 puts the point 3 from the
    // target's centre, which IsInRange accepts.
    const Vec2 point = target->PlanePosition() + away * (Reach(*target) - RangeMargin);
    return {point.x, 0, point.y};
}

std::optional<Vec3> PawnAttack::TryGetDirectionToTarget() const
{
    if (!_target)
        return {};
    // Normalised before the height is dropped: a target 3 ahead and 4 up gives a level length of
    // 0.6.
    const Vec3 direction = Normalized(_target->WorldPosition() - _pawn->WorldPosition());
    return Vec3(direction.x, 0, direction.z);
}
