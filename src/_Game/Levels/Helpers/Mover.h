#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"
#include "Engine/Scene/SceneObject.h"

/// Moves its object to a point of the plane z = 0, in a given time or at a given speed.
class Mover final : public Component {
public:
    static void Describe(TypeBuilder<Mover>& type);

    /// Only a move at a speed counts.
    bool IsMoving() const { return _isMoving; }
    Vec2 Position() const { return GetTransform().Position(); }

    void Teleport(Vec2 target) { GetTransform().SetPosition({target, 0}); }
    void Teleport(Vec3 target) { Teleport(Vec2(target)); }

    /// These replace the running move, whose `onReached` then comes with this one's. False when it is there already.
    bool MoveSmooth(Vec2 target, float duration, Action onReached = {});
    bool MoveTo(Vec2 target, float speed, Action onReached = {});
    /// Leaves `IsMoving` and the pending callbacks as they are.
    void Stop() { _move.Stop(); }

    /// With the target, and the duration or the speed.
    Event<Vec2, float> Moved;
    /// With the target, and the duration or 0.
    Event<Vec2, float> Arrived;

private:
    bool TryStart(Vec2 target, float pace, Action onReached, Routine move);
    Routine Glide(Vec2 target, float duration);
    Routine Travel(Vec2 target, float speed);
    void Arrive(Vec2 target, float duration);

    float _speed = 2;
    bool _isMoving = false;
    RoutineHandle _move;
    Event<> _reached;
};
