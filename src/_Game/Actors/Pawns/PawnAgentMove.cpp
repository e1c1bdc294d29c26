#include "_Game/Actors/Pawns/PawnAgentMove.h"

#include "Engine/Engine.h"
#include "Engine/Navigation/NavAgent.h"

REGISTER_TYPE(PawnAgentMove);

namespace {

/// So high that a pawn starts and stops with its animation.
constexpr float Acceleration = 100;
/// The agent's radius, in metres: up to a boss's and a little more, so that the crowd can still pass between agents.
constexpr Range AgentRadii{0.05, 3};
/// In metres. At 0 a walk would never count as arrived.
constexpr Range Arrivals{0, 5, true};

} // namespace

void PawnAgentMove::Describe(TypeBuilder<PawnAgentMove>& type)
{
    type.Base<PawnMove>();
    type.Field("_radiusMultiplier", &PawnAgentMove::_radiusMultiplier).With(AgentRadii);
    type.Field("_threshold", &PawnAgentMove::_threshold).With(Arrivals);
}

void PawnAgentMove::OnCreate()
{
    PawnMove::OnCreate();
    _agent = GetComponent<NavAgent>();
    if (!_agent)
        _agent = AddComponent<NavAgent>();
    _agent->acceleration = Acceleration;
    _agent->radius = _radiusMultiplier;
    _agent->stoppingDistance = _threshold;
}

void PawnAgentMove::OnEnable()
{
    _agent->SetEnabled(true);
}

void PawnAgentMove::OnDisable()
{
    _agent->SetEnabled(false);
}

void PawnAgentMove::Reset()
{
    PawnMove::Reset();
    StopMoving();
}

void PawnAgentMove::ApplyStats()
{
    if (_agent)
        _agent->speed = Speed();
}

void PawnAgentMove::MoveWithSpeed(Vec3 position, float speed, Arrival then)
{
    _agent->SetEnabled(true);
    _agent->isStopped = false;
    _isMoving = true;
    _isPaused = false;
    _targetPosition = position;
    SetSpeed(speed);
    _agent->SetDestination(position);

    _arrivalCheck.Stop();
    // A check that ends at once may start another movement, whose check is then the one to keep.
    if (const RoutineHandle check = StartRoutine(AwaitArrival(position, std::move(then))))
        _arrivalCheck = check;
    Began.Raise(position);
}

void PawnAgentMove::MoveWithDuration(Vec3 position, float duration, Arrival then)
{
    // No distance in no time must not become a speed that is not a number.
    const float distance = glm::distance(GetTransform().Position(), position);
    MoveWithSpeed(position, distance / std::max(duration, std::numeric_limits<float>::epsilon()), std::move(then));
}

Routine PawnAgentMove::AwaitArrival(Vec3 destination, Arrival then)
{
    while (_isMoving && glm::distance(GetTransform().Position(), destination) > _agent->stoppingDistance)
        co_await NextFrame{};
    if (!_isMoving)
        co_return;

    StopMoving();
    if (then)
        then(destination);
    Stopped.Raise(destination);
}

void PawnAgentMove::StopMoving()
{
    if (!_agent || !_agent->IsActiveAndEnabled())
        return;
    _agent->isStopped = true;
    _agent->SetEnabled(false);
    _isMoving = false;
    _isPaused = false;
    _arrivalCheck.Stop();
}

void PawnAgentMove::PauseMoving()
{
    if (!_agent || !_agent->IsActiveAndEnabled())
        return;
    _isPaused = true;
    _isMoving = false;
    _agent->isStopped = true;
    _agent->speed = 0;
    _agent->SetEnabled(false);
}

void PawnAgentMove::ResumeMoving()
{
    if (!_isPaused)
        return;
    _agent->SetEnabled(true);
    _isPaused = false;
    _isMoving = true;
    _agent->isStopped = false;
    ApplyStats();
}

void PawnAgentMove::Push(Vec2 direction, float force, float duration, Action then)
{
    const Vec3 shove = Vec3(direction.x, 0, direction.y) * force;
    MoveWithDuration(GetTransform().Position() + shove, duration, OnArrival(std::move(then)));
}

void PawnAgentMove::LookAt(Vec3 target, float duration, Action then)
{
    TurnTowards(target, duration, std::move(then));
}
