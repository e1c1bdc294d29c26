/*
 * Both kinds of move start in `TryStart`, which turns down a target already reached, stops the
 * running routine and stores the callback before it starts the new one. The routine then shifts
 * the object once a frame. Both end in `Arrive`, which puts the object exactly on the target and
 * raises the one-time callbacks before `Arrived`.
 */
#include "_Game/Levels/Helpers/Mover.h"

#include "Engine/Engine.h"

REGISTER_TYPE(Mover);

namespace {

// Compared with a squared distance, so it stands for about 0.00001 units.
constexpr float SamePlaceSquared = 9.9999994e-11f;
constexpr float SnapDistance = 0.1f;
/// In units a second.
constexpr double FastestMove = 1000;

} // namespace

void Mover::Describe(TypeBuilder<Mover>& type)
{
    type.Field("_speed", &Mover::_speed).With(Range{0, FastestMove});
}

bool Mover::MoveSmooth(Vec2 target, float duration, Action onReached)
{
    return TryStart(target, duration, std::move(onReached), Glide(target, duration));
}

bool Mover::MoveTo(Vec2 target, float speed, Action onReached)
{
    return TryStart(target, speed, std::move(onReached), Travel(target, speed));
}

bool Mover::TryStart(Vec2 target, float pace, Action onReached, Routine move)
{
    const Vec2 offset = target - Position();
    if (glm::dot(offset, offset) < SamePlaceSquared)
        return false;

    Stop();
    // Before the move, since a short one arrives as it is started.
    if (onReached)
        _reached.Add(this, std::move(onReached));
    // An empty handle is not stored, as it would wipe out a follow-up move that a callback had
    // started during `StartRoutine`.
    if (const RoutineHandle started = StartRoutine(std::move(move)))
        _move = started;
    // Last, so that a listener can stop the move or replace it.
    Moved.Raise(target, pace);
    return true;
}

Routine Mover::Glide(Vec2 target, float duration)
{
    const Vec3 start = GetTransform().Position();
    // A duration of 0 skips the loop, so nothing is divided by it and the object arrives at once.
    // With 0.5 seconds and frames of 0.1, the fractions run 0, 0.2, 0.4 and so on, and `Arrive`
    // covers the rest.
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        GetTransform().SetPosition(Math::Lerp(start, Vec3(target, 0), elapsed / duration));
        co_await NextFrame{};
    }
    Arrive(target, duration);
}

Routine Mover::Travel(Vec2 target, float speed)
{
    _isMoving = true;
    _speed = speed;
    const Vec3 end(target, 0);
    while (glm::distance(GetTransform().Position(), end) > SnapDistance) {
        GetTransform().SetPosition(MoveTowards(GetTransform().Position(), end, _speed * Time::Delta()));
        co_await NextFrame{};
    }
    // Before the callbacks, which may start the next move.
    _isMoving = false;
    Arrive(target, 0);
}

void Mover::Arrive(Vec2 target, float duration)
{
    Teleport(target);
    // Emptied before the raise, so a callback that starts another move can store a new callback,
    // which then waits for that move.
    std::exchange(_reached, {}).Raise();
    Arrived.Raise(target, duration);
}
