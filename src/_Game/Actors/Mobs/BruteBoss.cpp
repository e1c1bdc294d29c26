/*
 * Drives the boss round its cycle, in which the end of each step starts the next: the timer ends
 * the rest, the landing callback the jump, and the attack's end the throw. `_attacked` tells the
 * jump before the throw from the one after it. These steps go through `Proceed`, which keeps one
 * that falls due while state changes are held, until `DecideNextAction` takes it up.
 */
#include "_Game/Actors/Mobs/BruteBoss.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Attacks/RangeAttack.h"
#include "_Game/Actors/Avatars/MobAvatar.h"
#include "_Game/Actors/Clocks/Clockable.h"
#include "_Game/Actors/Mobs/BruteMove.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/Rotator.h"
#include "_Game/Weapons/Runtime/Weapon.h"

REGISTER_TYPE(BruteBoss);

namespace {

constexpr float StandUpSeconds = 0.1f;
/// A flight, in seconds of its clock.
constexpr double LongestJumpSeconds = 10;
/// Metres from the player. Beyond the reach of rays, the boss could not be shot where it lands.
constexpr Range Landings{0, Weapon::MAX_RANGE};

} // namespace

void BruteBoss::Describe(TypeBuilder<BruteBoss>& type)
{
    type.Base<Mob>();
    type.Field("_moveDuration", &BruteBoss::_moveDuration).With(Range{0, LongestJumpSeconds});
    type.Field("_rockDistanceWhenShoot", &BruteBoss::_rockDistanceWhenShoot).With(Ranges::Distance);
    type.Field("_timeBetweenRockAndBossShoot", &BruteBoss::_timeBetweenRockAndBossShoot).With(Ranges::Duration);
    type.Field("_minTiredTimeAfterShoot", &BruteBoss::_minTiredTimeAfterShoot).With(Ranges::Duration);
    type.Field("_maxTiredTimeAfterShoot", &BruteBoss::_maxTiredTimeAfterShoot).With(Ranges::Duration);
    type.Field("_minDistance", &BruteBoss::_minDistance).With(Landings);
    type.Field("_maxDistance", &BruteBoss::_maxDistance).With(Landings);
}

void BruteBoss::OnDisable()
{
    Mob::OnDisable();
    // Or a boss that was recycled in the air would land, and throw from its pool.
    if (const auto mover = Move().As<BruteMove>())
        mover->AbortJump();
    // The aborted jump will not report its landing, so the flag is cleared here, or the next life
    // would begin with `CanTakeDamage` false.
    _moving = false;
    _postponedState.reset();
}

// Needs a target. The angle is the aim's rotation plus its speed times the delay: 30 and 40 with a
// delay of 1.5 give 90. Without a `Player` above the target the angle is 0.
Vec3 BruteBoss::GetPositionAheadOfPlayerAim(float delay) const
{
    const Ref<Player> player = Target()->GetComponentInParent<Player>();
    const float angle = player ? player->GetRotator().Rotation() + player->GetRotator().Speed() * delay : 0;
    const float distance = Random::Range(_minDistance, _maxDistance);
    return Target()->WorldPosition() + AngleAxis(angle, Axis::Up) * Axis::Forward * distance;
}

// Adds up the rock's flight, the boss's own flight and the part of the attack before its trigger.
// From 15 metres, with a rock speed of 10 and the default fields, that is (15 - 5) / 10 + 0.5 =
// 1.5 seconds, plus the attack's share.
float BruteBoss::TimeUntilRockIsClose() const
{
    const RangeAttack& attack = *Attack().As<RangeAttack>();
    const float flown = glm::distance(WorldPosition(), Target()->WorldPosition()) - _rockDistanceWhenShoot;
    return flown / attack.ProjectileSpeed() + _moveDuration + attack.Duration() * attack.TriggerTime();
}

void BruteBoss::Proceed(State next)
{
    // A late callback must not pull a dying boss back into the cycle.
    if (IsDeadOrDying())
        return;
    if (CanChangeState())
        ChangeState(next);
    else
        _postponedState = next;
}

void BruteBoss::DecideNextAction()
{
    // The cycle runs by itself, unless a step fell due while the boss was being held.
    if (const auto next = std::exchange(_postponedState, {}))
        Proceed(*next);
}

void BruteBoss::EnterSpawningState()
{
    Move()->SetEnabled(true);
    Move()->StopMoving();
    Avatar()->Stand(StandUpSeconds, false);
    ChangeState(State::WAITING);
}

void BruteBoss::EnterWaitingState()
{
    Move()->StopMoving();
    Attack()->Stop();
    Tired.Raise();
    _attacked = false;
    // With the default fields, 1.5 plus 1 to 2 gives a rest of 2.5 to 3.5 seconds.
    const float rest = _timeBetweenRockAndBossShoot + Random::Range(_minTiredTimeAfterShoot, _maxTiredTimeAfterShoot);
    GetClockable()->SetTimer(rest, Bind(this, [this] { Proceed(State::MOVING); }));
}

void BruteBoss::EnterMovingState()
{
    // Without a target it rests again, and looks for one when that rest is over.
    if (!Target()) {
        ChangeState(State::WAITING);
        return;
    }
    const Vec3 point = GetPositionAheadOfPlayerAim(_attacked ? _timeBetweenRockAndBossShoot : TimeUntilRockIsClose());
    Move()->LookAt(point, TurnDuration);
    _moving = true;
    Move()->MoveWithDuration(point, _moveDuration, Bind(this, &BruteBoss::OnMoveEnded));
}

void BruteBoss::OnMoveEnded()
{
    _moving = false;
    Proceed(_attacked ? State::WAITING : State::ATTACKING);
}

void BruteBoss::EnterAttackState()
{
    // Makes the next landing lead to a rest; otherwise the boss would throw again.
    _attacked = true;
    Move()->StopMoving();
    if (const Ref<Pawn> target = Target())
        Move()->LookAt(target->WorldPosition(), TurnDuration);
    Attack()->Begin(true, false);
}
