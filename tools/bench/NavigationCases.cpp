/*
 * Compares the cost of NavAgent components with that of a bare Detour crowd doing the same job.
 * Both cases share the ground, the starting places and the movement settings. They walk everyone
 * from a ring to the origin, and check at the end that all have gathered there.
 */
#include "Bench.h"

#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavSurface.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourCrowd.h>

namespace {

/// Fixed, so that both cases see the same mix of free walking and thronging.
constexpr int Frames = 600;
constexpr float InnerRing = 20;
// At speed 3, the 605 frames including warm-up cover about 30 units, enough to come in from 28.
constexpr float OuterRing = 28;
/// Everyone has come at least this close by the end.
constexpr float Gathered = 12;
const CrowdOrders Converge{.goal = Vec3(), .speed = 3, .acceleration = 100, .radius = 0.5f};

Crowd& AddGround()
{
    const auto ground = SceneObject::Create("Ground");
    ground->GetTransform().SetLocalPose({0, -0.5f, 0}, {}, {60, 1, 60});
    ground->AddComponent<MeshRenderer>()->SetMesh(Mesh::Cube());
    return *ground->AddComponent<NavSurface>()->GetCrowd();
}

std::vector<Vec3> Starts(std::int64_t count)
{
    // The constant seed gives both cases the same places.
    RandomGenerator random(1);
    std::vector<Vec3> starts(count);
    for (Vec3& start : starts) {
        const Quat bearing = AngleAxis(random.Range(0.0f, 360.0f), Axis::Up);
        start = bearing * Axis::Forward * random.Range(InnerRing, OuterRing);
    }
    return starts;
}

void Agents(benchmark::State& state)
{
    BenchScene scene(state);
    AddGround();
    std::vector<Ref<Transform>> walkers;
    for (const Vec3& start : Starts(state.range())) {
        const auto agent = SceneObject::Create("Agent")->AddComponent<NavAgent>();
        agent->speed = Converge.speed;
        agent->acceleration = Converge.acceleration;
        agent->radius = Converge.radius;
        agent->SetDestination(*Converge.goal);
        walkers.emplace_back(agent->GetTransform())->SetPosition(start);
    }

    scene.Measure();
    scene.Require(std::ranges::all_of(walkers, [](auto walker) { return glm::length(walker->Position()) < Gathered; }),
                  "An agent did not join the throng");
}

void BareCrowd(benchmark::State& state)
{
    BenchScene scene(state);
    const NavMesh& ground = AddGround().Ground();
    const int count = static_cast<int>(state.range());
    // Declared after the scene, so it goes before the ground whose navigation mesh it uses.
    dtCrowd crowd;
    Crowd::SetUp(crowd, count, ground);
    const dtCrowdAgentParams parameters = Crowd::Parameters(Converge);
    const NavPoint goal = ground.Nearest(*Converge.goal);
    for (const Vec3& start : Starts(count))
        crowd.requestMoveTarget(crowd.addAgent(&start.x, &parameters), goal.polygon, &goal.position.x);

    // This runs besides the engine's own frame step, which is thus part of the measured time too.
    scene.Measure([&] { crowd.update(BenchFrameTime, nullptr); });
    // addAgent takes the first free slot, so the agents of a new crowd have the indices 0 to count
    // - 1.
    for (int i = 0; i < count; ++i)
        scene.Require(glm::length(glm::make_vec3(crowd.getAgent(i)->npos)) < Gathered,
                      "An agent did not join the throng");
}

BENCHMARK(Agents)->Arg(200)->Iterations(Frames);
BENCHMARK(BareCrowd)->Arg(200)->Iterations(Frames);

} // namespace
