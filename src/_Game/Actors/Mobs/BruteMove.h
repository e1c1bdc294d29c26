#pragma once

#include "Engine/Tween/Tween.h"
#include "_Game/Actors/Pawns/PawnMove.h"

/// The boss's way of getting about: a crouch, then one jump. Nothing slows it, neither effects nor slow motion.
///
/// A move raises `Began` and `Stopped` together as the crouch begins; only its `then` tells of the landing.
class BruteMove final : public PawnMove {
public:
    static void Describe(TypeBuilder<BruteMove>& type);

    void ApplyStats() override {}

    void MoveWithSpeed(Vec3 position, float speed, Arrival then = {}) override;
    /// The duration is that of the flight, after the crouch.
    void MoveWithDuration(Vec3 position, float duration, Arrival then = {}) override;
    /// Puts it on the ground where it is, with no callback.
    void AbortJump();

    /// A jump that is under way goes on.
    void StopMoving() override { _isMoving = false; }
    void PauseMoving() override;
    void ResumeMoving() override;
    /// It is too heavy.
    void Push(Vec2, float, float, Action = {}) override {}

    using PawnMove::LookAt;
    void LookAt(Vec3 target, float duration, Action then = {}) override;

private:
    Tween _jumpTween;
    /// The jump's height.
    float _jumpForce = 2;
};
