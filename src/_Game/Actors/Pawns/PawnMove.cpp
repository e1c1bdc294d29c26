/*
 * Holds what the ways of moving share: a speed stat scaled by a rate, handed on through
 * `ApplyStats` when a setter or the stat changes it, and a turn that runs as a routine across
 * frames.
 */
#include "_Game/Actors/Pawns/PawnMove.h"

#include "Engine/Engine.h"

REGISTER_TYPE(PawnMove);

void PawnMove::Describe(TypeBuilder<PawnMove>& type)
{
    type.Field("_speed", &PawnMove::_speed);
}

void PawnMove::OnCreate()
{
    _speed.Updated.Add(this, [this] { ApplyStats(); });
}

void PawnMove::Reset()
{
    _rate = 1;
    _isMoving = false;
    _speed.Reset();
}

void PawnMove::SetRate(float rate)
{
    _rate = rate;
    ApplyStats();
}

void PawnMove::SetSpeed(float speed)
{
    _speed.SetBaseValue(speed);
    ApplyStats();
}

void PawnMove::LookAt(Vec3 target)
{
    GetTransform().LookAt(target);
}

PawnMove::Arrival PawnMove::OnArrival(Action then)
{
    // An empty action stays an empty arrival, so that a test for one still works; wrapped, it
    // would throw when called.
    if (!then)
        return {};
    return [then = std::move(then)](Vec3) { then(); };
}

void PawnMove::TurnTowards(Vec3 target, float duration, Action then)
{
    StartRoutine(Turn(LookRotation(target - GetTransform().Position()), duration, std::move(then)));
}

Routine PawnMove::Turn(Quat to, float duration, Action then)
{
    const Quat from = GetTransform().Rotation();
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        GetTransform().SetRotation(glm::slerp(from, to, elapsed / duration));
        co_await NextFrame{};
    }
    // The loop stops short of the full turn, so this lands exactly on it.
    GetTransform().SetRotation(to);
    if (then)
        then();
}
