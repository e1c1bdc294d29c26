#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

#include <optional>

class NavSurface;
struct FrameSystem;

/// Walks its transform to a destination over the nearest `NavSurface`, around obstacles and the other enabled agents,
/// and turns it the way it goes.
///
/// Other code may move the transform at any time: the agent walks on from there. A position or a destination off the
/// surface stands for the nearest point on it. Nothing, not even a jostling crowd, moves an agent faster than its
/// speed, and it turns by the distance walked; so it can be slowed by its speed or by the time scale alike.
class NavAgent final : public Component {
public:
    static void Describe(TypeBuilder<NavAgent>& type);

    /// Kept while the agent is stopped or disabled, and forgotten when its object is deactivated under it, as by a
    /// pool.
    const std::optional<Vec3>& Destination() const { return _destination; }
    /// Throws `std::invalid_argument` for a point that is not finite.
    void SetDestination(Vec3 destination);

    /// Units per second.
    float speed = 3.5f;
    float acceleration = 8;
    /// How far it keeps from other agents. The distance from walls is the surface's `agentRadius`.
    float radius = 0.5f;
    /// It stands still while it is this close to its destination.
    float stoppingDistance = 0;
    /// Degrees per unit walked; 0 leaves the rotation to other code.
    float turnRate = 540;
    /// A stopped agent holds its ground, and the others walk around it.
    bool isStopped = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    static void AdvanceAll();
    void GiveOrders();
    bool FindSurface();
    void FollowCrowd();

    static const FrameSystem _system;

    std::optional<Vec3> _destination;
    Ref<NavSurface> _surface;
    /// Its place in the surface's crowd.
    int _member = 0;
    /// Where it left the transform, to tell when other code has moved it.
    Vec3 _lastPosition;
    bool _hasReportedNoSurface = false;
};
