/*
 * Moves the agents in three passes for each frame in which time passes: they give orders to the
 * crowds of their surfaces, each crowd advances once, and they copy the results into their
 * transforms. An agent joins a crowd when it first gives orders, not when it is enabled.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Engine.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Scene/FrameLoop.h"

REGISTER_TYPE(NavAgent);

namespace {

/// Metres a second.
constexpr Range Speeds{0, 1000};
/// Metres: with none it would walk through the others, and one wider than a room pushes the whole crowd apart.
constexpr Range Radii{0.01, 10};

Roster<NavAgent> agents;

} // namespace

const FrameSystem NavAgent::_system(FramePhase::Navigation, &NavAgent::AdvanceAll);

void NavAgent::Describe(TypeBuilder<NavAgent>& type)
{
    type.Field("speed", &NavAgent::speed).With(Speeds);
    // Metres a second, each second.
    type.Field("acceleration", &NavAgent::acceleration).With(Range{0, 10000});
    type.Field("radius", &NavAgent::radius).With(Radii);
    type.Field("stoppingDistance", &NavAgent::stoppingDistance).With(Ranges::Distance);
    // Degrees for each metre walked.
    type.Field("turnRate", &NavAgent::turnRate).With(Range{0, 100000});
    type.Field("isStopped", &NavAgent::isStopped);
}

void NavAgent::SetDestination(Vec3 destination)
{
    // Infinities of opposite sign add up to NaN, so none can cancel out in the sum.
    if (!std::isfinite(destination.x + destination.y + destination.z))
        throw std::invalid_argument("An agent's destination is not a finite point");
    _destination = destination;
}

void NavAgent::OnEnable()
{
    agents.Add(*this);
}

void NavAgent::OnDisable()
{
    agents.Remove(*this);
    if (_surface)
        _surface->GetCrowd()->Remove(_member);
    _surface = {};
    if (!GetSceneObject().IsActiveInHierarchy())
        _destination.reset();
}

void NavAgent::AdvanceAll()
{
    const float deltaTime = Time::Delta();
    if (deltaTime <= 0)
        return;

    agents.ForEach([](NavAgent& agent) { agent.GiveOrders(); });
    NavSurface::All().ForEach([&](NavSurface& surface) {
        if (Crowd* crowd = surface.GetCrowd())
            crowd->Advance(deltaTime);
    });
    agents.ForEach([](NavAgent& agent) { agent.FollowCrowd(); });
}

void NavAgent::GiveOrders()
{
    const Vec3 position = GetTransform().Position();
    // Only an agent that was moved, or whose surface is gone or disabled, pays for a new search.
    const bool isInPlace = _surface && _surface->IsActiveAndEnabled() && position == _lastPosition;
    if (!isInPlace && !FindSurface())
        return;

    // Measured as a caller would, so that one who waits for this distance is sure to see it reached.
    const bool hasFurtherToGo = _destination && glm::distance(position, *_destination) > stoppingDistance;
    // Arriving only withdraws the goal, so others may still push the agent. Stopping also sets the
    // speed to 0, which makes HoldToSpeed undo every push.
    _surface->GetCrowd()->Order(_member, {.goal = hasFurtherToGo && !isStopped ? _destination : std::nullopt,
                                          .speed = isStopped ? 0 : speed,
                                          .acceleration = acceleration,
                                          .radius = radius});
}

bool NavAgent::FindSurface()
{
    const Vec3 position = GetTransform().Position();
    const Ref<NavSurface> nearest = NavSurface::NearestTo(position);
    if (nearest && nearest == _surface) {
        // Place forgets the goal too, so the order that follows asks for a new path even to the
        // same destination.
        _surface->GetCrowd()->Place(_member, position);
        return true;
    }

    // The member number means something only in the old crowd, so it is given up before the
    // surface changes.
    if (_surface)
        _surface->GetCrowd()->Remove(_member);
    _surface = nearest;
    if (_surface)
        _member = _surface->GetCrowd()->Add(position);
    else if (_destination && !std::exchange(_hasReportedNoSurface, true))
        Log::Warning("{} has no navigation surface to walk on", Path());
    // On false the agent gives no orders and searches again in the next frame, though it warns
    // only once.
    return static_cast<bool>(_surface);
}

void NavAgent::FollowCrowd()
{
    if (!_surface)
        return;

    const Crowd& crowd = *_surface->GetCrowd();
    Transform& transform = GetTransform();
    if (const Vec3 heading = crowd.Heading(_member); heading != Vec3()) {
        // At 540 degrees a unit, a step of 0.07 allows a turn of 37.8 degrees.
        const float turn = turnRate * crowd.LastStep(_member);
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), turn));
    }
    transform.SetPosition(crowd.Position(_member));
    // Read back from the transform, since GiveOrders compares exactly and any rounding there would
    // look like a move by other code.
    _lastPosition = transform.Position();
}
