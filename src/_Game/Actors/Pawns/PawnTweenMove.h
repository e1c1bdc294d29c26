#pragma once

#include "Engine/Tween/Tween.h"
#include "_Game/Actors/Pawns/PawnMove.h"

/// Moves in a straight line, through whatever is in the way. The speed stat scales the time of a running movement.
class PawnTweenMove : public PawnMove {
public:
    void ApplyStats() override;

    void MoveWithSpeed(Vec3 position, float speed, Arrival then = {}) override;
    void MoveWithDuration(Vec3 position, float duration, Arrival then = {}) override;
    /// Ends its turning too, and raises `Stopped` even when it stood still.
    void StopMoving() override;
    /// It still counts as moving.
    void PauseMoving() override;
    void ResumeMoving() override;
    void Push(Vec2 direction, float force, float duration, Action then = {}) override;

    using PawnMove::LookAt;
    void LookAt(Vec3 target, float duration, Action then = {}) override;

protected:
    Tween _moveTweener;
    Tween _lookAtTweener;
};
