#pragma once

#include "_Game/Actors/Pawns/PawnMove.h"

class NavAgent;

/// Walks over the navigation mesh with the agent beside it, which it adds if there is none. The speed that a move
/// asks for becomes the speed stat's base value.
class PawnAgentMove : public PawnMove {
public:
    static void Describe(TypeBuilder<PawnAgentMove>& type);

    void Reset() override;
    void ApplyStats() override;

    void MoveWithSpeed(Vec3 position, float speed, Arrival then = {}) override;
    void MoveWithDuration(Vec3 position, float duration, Arrival then = {}) override;
    /// Raises nothing.
    void StopMoving() override;
    /// A movement that stays paused into the next frame goes on to its destination unannounced when it is resumed.
    void PauseMoving() override;
    void ResumeMoving() override;
    void Push(Vec2 direction, float force, float duration, Action then = {}) override;

    using PawnMove::LookAt;
    /// On the frame's time, whatever the rate.
    void LookAt(Vec3 target, float duration, Action then = {}) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine AwaitArrival(Vec3 destination, Arrival then);

    Ref<NavAgent> _agent;
    /// The agent's radius.
    float _radiusMultiplier = 0.5f;
    /// How near to its destination counts as there.
    float _threshold = 0.5f;
    RoutineHandle _arrivalCheck;
};
