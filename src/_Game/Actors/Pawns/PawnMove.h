#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "_Game/Actors/Stats/Stat.h"

/// How a pawn gets about. Effects slow it through its speed stat, and its clock through its rate. A subclass that
/// overrides the create hook calls the one here.
class PawnMove : public Component {
public:
    /// Called on arrival, with the destination; may be empty.
    using Arrival = std::function<void(Vec3)>;

    static void Describe(TypeBuilder<PawnMove>& type);

    bool IsMoving() const { return _isMoving; }
    FloatStat& SpeedStat() { return _speed; }
    float Speed() const { return _speed.Value() * _rate; }

    /// Back to no modifiers, the normal rate and standing still.
    virtual void Reset();
    virtual void SetRate(float rate);
    /// Sets the speed stat's base value.
    virtual void SetSpeed(float speed);
    /// Hands `Speed` to whatever does the moving.
    virtual void ApplyStats() = 0;

    virtual void MoveWithSpeed(Vec3 position, float speed, Arrival then = {}) = 0;
    virtual void MoveWithDuration(Vec3 position, float duration, Arrival then = {}) = 0;
    virtual void StopMoving() = 0;
    virtual void PauseMoving() = 0;
    virtual void ResumeMoving() = 0;
    /// Moves `force` units along a direction on the ground plane.
    virtual void Push(Vec2 direction, float force, float duration, Action then = {}) = 0;

    virtual void LookAt(Vec3 target, float duration, Action then = {}) = 0;
    /// Turns at once.
    virtual void LookAt(Vec3 target);

    /// With the destination.
    Event<Vec3> Began;
    /// With where the movement ended.
    Event<Vec3> Stopped;

protected:
    void OnCreate() override;

    /// For an arrival that has no use for the destination.
    static Arrival OnArrival(Action then);
    /// A turn on the frame's time, whatever the rate.
    void TurnTowards(Vec3 target, float duration, Action then);

    bool _isMoving = false;
    float _rate = 1;
    FloatStat _speed{1};
    bool _isPaused = false;
    Vec3 _targetPosition;

private:
    Routine Turn(Quat to, float duration, Action then);
};
