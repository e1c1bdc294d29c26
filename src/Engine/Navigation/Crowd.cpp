#include "Engine/Navigation/Crowd.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCrowd.h>

namespace {

constexpr int FirstCapacity = 64;
/// Sizes the grid in which neighbours are looked up. A coarser one overflows Detour's list of them in a dense crowd.
constexpr float TypicalRadius = 0.5f;
constexpr float SmallestRadius = 0.01f;
constexpr float TopSpeed = 1000;
constexpr float Height = 2;
/// In radii.
constexpr float NeighbourRange = 4;
constexpr float ShortcutRange = 30;

} // namespace

Crowd::Crowd(NavMesh ground) : _ground(std::move(ground)), _detour(dtAllocCrowd(), dtFreeCrowd), _members(FirstCapacity)
{
    SetUp(*_detour, FirstCapacity, _ground);
}

void Crowd::SetUp(dtCrowd& crowd, int capacity, const NavMesh& ground)
{
    if (!crowd.init(capacity, TypicalRadius, &ground.Polygons()))
        throw std::bad_alloc();

    // About half of the default number of candidate velocities, which is where a crowd's time goes.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDepth = 3;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

dtCrowdAgentParams Crowd::Parameters(const CrowdOrders& orders)
{
    dtCrowdAgentParams parameters{};
    parameters.radius = std::max(orders.radius, SmallestRadius);
    parameters.height = Height;
    parameters.maxAcceleration = std::max(orders.acceleration, 0.0f);
    // A speed worked out as a distance over no time is infinite, or not a number.
    parameters.maxSpeed = orders.speed > 0 ? std::min(orders.speed, TopSpeed) : 0;
    parameters.collisionQueryRange = parameters.radius * NeighbourRange;
    parameters.pathOptimizationRange = parameters.radius * ShortcutRange;
    if (orders.goal && parameters.maxSpeed > 0) {
        parameters.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    }
    return parameters;
}

int Crowd::Add(Vec3 position)
{
    if (_count == std::ssize(_members))
        Grow();
    const dtCrowdAgentParams parameters = Parameters({});
    const int member = _detour->addAgent(&position.x, &parameters);
    ++_count;
    Place(member, position);
    return member;
}

void Crowd::Remove(int member)
{
    _detour->removeAgent(member);
    --_count;
}

void Crowd::Place(int member, Vec3 position)
{
    const NavPoint ground = _ground.Nearest(position);
    dtCrowdAgent& agent = *_detour->getEditableAgent(member);
    std::copy_n(glm::value_ptr(ground.position), 3, agent.npos);
    agent.corridor.reset(ground.polygon, agent.npos);
    agent.boundary.reset();
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    _detour->resetMoveTarget(member);
    _members[member] = {.position = ground.position};
}

void Crowd::Order(int member, const CrowdOrders& orders)
{
    const dtCrowdAgentParams parameters = Parameters(orders);
    _detour->updateAgentParameters(member, &parameters);
    if (std::exchange(_members[member].goal, orders.goal) == orders.goal)
        return;

    if (orders.goal) {
        const NavPoint goal = _ground.Nearest(*orders.goal);
        _detour->requestMoveTarget(member, goal.polygon, &goal.position.x);
    } else {
        _detour->resetMoveTarget(member);
        std::ranges::fill(_detour->getEditableAgent(member)->vel, 0.0f);
    }
}

void Crowd::Advance(float deltaTime)
{
    if (_count == 0)
        return;
    _detour->update(deltaTime, nullptr);
    for (int member = 0; member < std::ssize(_members); ++member) {
        if (_detour->getAgent(member)->active)
            HoldToSpeed(member, deltaTime);
    }
}

Vec3 Crowd::Heading(int member) const
{
    if (!_members[member].goal)
        return {};
    const dtCrowdAgent& agent = *_detour->getAgent(member);
    // The velocity alone flickers from side to side in a throng; the wish to get to the goal steadies it.
    const Vec3 heading(agent.vel[0] + agent.dvel[0], 0, agent.vel[2] + agent.dvel[2]);
    return agent.params.maxSpeed > 0 ? Normalized(heading / agent.params.maxSpeed) : Vec3();
}

// Detour's capacity is fixed, so everyone moves to a larger crowd. It is full, so they get the same numbers there.
void Crowd::Grow()
{
    const auto old = std::exchange(_detour, {dtAllocCrowd(), dtFreeCrowd});
    SetUp(*_detour, _count * 2, _ground);
    _members.resize(_members.size() * 2);
    for (int member = 0; member < _count; ++member) {
        const dtCrowdAgent& agent = *old->getAgent(member);
        _detour->addAgent(agent.npos, &agent.params);
        std::ranges::copy(agent.vel, _detour->getEditableAgent(member)->vel);
        const std::optional<Vec3> goal = _members[member].goal;
        Place(member, _members[member].position);
        Order(member, {goal, agent.params.maxSpeed, agent.params.maxAcceleration, agent.params.radius});
    }
}

// Detour parts overlapping agents by a share of the overlap in each update, however short that is. In slow motion
// they would fly apart at full speed.
void Crowd::HoldToSpeed(int member, float deltaTime)
{
    dtCrowdAgent& agent = *_detour->getEditableAgent(member);
    Member& state = _members[member];
    const Vec3 step = glm::make_vec3(agent.npos) - state.position;
    const float length = glm::length(Vec2(step.x, step.z));
    const float limit = agent.params.maxSpeed * deltaTime;
    if (length > limit) {
        const Vec3 allowed = state.position + step * (limit / length);
        agent.corridor.movePosition(&allowed.x, &_ground.Query(), _detour->getFilter(0));
        std::copy_n(agent.corridor.getPos(), 3, agent.npos);
    }
    state.position = glm::make_vec3(agent.npos);
    state.lastStep = std::min(length, limit);
}
