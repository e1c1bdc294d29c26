/*
 * Moves and turns a pawn with two tweens, one for its position and one for its facing, so a turn
 * can run beside a move. Moving by speed and pushing work out a duration or a destination and end
 * in `MoveWithDuration`, which sets the flags, starts the tween and raises `Began`. `Stopped`
 * follows on arrival or from `StopMoving`.
 */
#include "_Game/Actors/Pawns/PawnTweenMove.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"

REGISTER_TYPE(PawnTweenMove);

void PawnTweenMove::ApplyStats()
{
    _moveTweener.SetTimeScale(Speed());
    _lookAtTweener.SetTimeScale(Speed());
}

void PawnTweenMove::MoveWithSpeed(Vec3 position, float speed, Arrival then)
{
    // At 5 metres a second, a point 10 metres away takes 10 / 5 = 2 seconds, before the time
    // scale.
    MoveWithDuration(position, glm::distance(GetTransform().Position(), position) / speed, std::move(then));
}

void PawnTweenMove::MoveWithDuration(Vec3 position, float duration, Arrival then)
{
    // The flags are cleared before `then` runs, so a callback that starts the next move leaves the
    // pawn marked as moving.
    const auto arrive = [this, position, then = std::move(then)] {
        _isMoving = false;
        _isPaused = false;
        if (then)
            then(position);
        Stopped.Raise(position);
    };

    _moveTweener.Kill();
    _isMoving = true;
    _isPaused = false;
    _moveTweener = Tweens::Move(GetTransform(), position, duration)
                       .SetEase(Ease::Linear)
                       .SetTimeScale(_rate)
                       .OnComplete(this, arrive);
    Began.Raise(position);
}

void PawnTweenMove::StopMoving()
{
    _moveTweener.Kill();
    _lookAtTweener.Kill();
    _isMoving = false;
    _isPaused = false;
    Stopped.Raise(GetTransform().Position());
}

void PawnTweenMove::PauseMoving()
{
    // A turn without a move is not paused: this returns before either tween is touched.
    if (!_isMoving)
        return;
    _isPaused = true;
    _moveTweener.Pause();
    _lookAtTweener.Pause();
}

void PawnTweenMove::ResumeMoving()
{
    if (!_isPaused)
        return;
    _isPaused = false;
    _isMoving = true;
    _moveTweener.Play();
    _lookAtTweener.Play();
}

void PawnTweenMove::Push(Vec2 direction, float force, float duration, Action then)
{
    const Vec3 from = GetTransform().Position();
    const Vec2 to = Vec2(from.x, from.z) + direction * force;
    // The push lies in the ground plane, with the direction's y along world z, and ends at height
    // 0. From (1, 0, 2), direction (0, 1) with force 3 leads to (1, 0, 5).
    MoveWithDuration({to.x, 0, to.y}, duration, OnArrival(std::move(then)));
}

void PawnTweenMove::LookAt(Vec3 target, float duration, Action then)
{
    _lookAtTweener.Kill();
    _lookAtTweener = Tweens::LookAt(GetTransform(), target, duration).SetEase(Ease::Linear).SetTimeScale(_rate);
    if (then)
        _lookAtTweener.OnComplete(this, std::move(then));
}
