/*
 * Walks agents over ground made of boxes and checks where they end up, how they turn and what they
 * avoid. The fixture owns a surface, and AddBox hangs geometry under it, so a test that replaces
 * the surface has to add its boxes again. Send spawns an agent with a destination, and the tests
 * then run frames, seconds or until arrival before they look at its position. Near the end come
 * surfaces with no ground, where errors are expected, and a crowd that must repeat itself exactly.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Scene/Scenes.h"
#include "support/Test.h"

namespace {

Vec3 PositionOf(Ref<NavAgent> agent)
{
    return agent->GetTransform().Position();
}

/// A floor of 40 by 40 around the origin, with its top at height 0.
class Navigation : public testing::Test {
protected:
    Navigation() { AddBox({0, -0.5f, 0}, {40, 1, 40}); }

    void AddBox(Vec3 centre, Vec3 size)
    {
        // Boxes are children of the current surface, so one added after the surface is replaced
        // belongs to the new one.
        const auto box = SceneObject::Create("Box", surface->GetTransform());
        box->GetTransform().SetLocalPose(centre, {}, size);
        box->AddComponent<MeshRenderer>()->SetMesh(Mesh::Cube());
    }

    static Ref<NavAgent> Send(Vec3 from, Vec3 to, float speed = 4)
    {
        const auto agent = Spawn<NavAgent>();
        agent->GetTransform().SetPosition(from);
        agent->speed = speed;
        // High enough that the default speed of 4 is reached in 0.04 seconds, so run-up hardly
        // matters in most sums.
        agent->acceleration = 100;
        agent->stoppingDistance = 0.5f;
        agent->SetDestination(to);
        return agent;
    }

    static void RunUntilArrived(Ref<NavAgent> agent)
    {
        // The agent needs a destination, since it is dereferenced here, and one that it can come
        // within the stopping distance of.
        RunUntil([&] { return glm::distance(PositionOf(agent), *agent->Destination()) <= agent->stoppingDistance; });
    }

    // Initialised before the constructor's body runs, which is why AddBox can already use it
    // there.
    Ref<NavSurface> surface = Spawn<NavSurface>();
};

TEST_F(Navigation, AnAgentRoundsAWallOnTheFloorFacingItsWayAndStopsShort)
{
    AddBox({0, 1.5f, 0}, {10, 3, 1});
    const Vec3 goal(1, 0, -5);
    const auto agent = Send({1, 0, 5}, goal);
    RunUntil([&] { return PositionOf(agent).z < 0; });
    // The wall spans x -5 to 5. From x 1 its right end is the nearer one, and the agent must clear
    // it by more than 0.2 as it crosses z 0.
    EXPECT_GT(PositionOf(agent).x, 5.2f);

    RunUntilArrived(agent);
    // Time to settle and finish turning after the first frame within the stopping distance.
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(PositionOf(agent), goal), 0.5f, 0.05f);
    EXPECT_NEAR(PositionOf(agent).y, 0, 0.005f);
    EXPECT_LT(AngleBetween(agent->GetTransform().Forward(), goal - PositionOf(agent)), 10);
}

TEST_F(Navigation, AgentsWalkAroundEachOtherAndAStoppedOneHoldsItsGround)
{
    const auto post = Send({0, 0, 0}, {9, 0, 9});
    // Set before any frame runs, so it never takes a step towards its destination. It stands on
    // the line that the other two walk from opposite ends.
    post->isStopped = true;
    const auto east = Send({-6, 0, 0}, {8, 0, 0});
    const auto west = Send({10, 0, 0}, {-8, 0, 0});
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        // Checked after every frame, because agents that passed through each other would still end
        // in the right places.
        ASSERT_GT(glm::distance(PositionOf(east), PositionOf(west)), 0.85f);
        ASSERT_GT(glm::distance(PositionOf(east), PositionOf(post)), 0.85f);
    }
    EXPECT_THAT(PositionOf(east), IsNear(Vec3(8, 0, 0), 0.51f));
    EXPECT_THAT(PositionOf(west), IsNear(Vec3(-8, 0, 0), 0.51f));
    EXPECT_THAT(PositionOf(post), IsNear(Vec3(), 0.01f));
}

TEST_F(Navigation, SlowMotionSlowsWalkingTurningAndJostlingAlike)
{
    struct Case {
        float speed, timeScale;
    };
    // The first two cases both come to a reach of 0.08, once by a low speed and once by slow time.
    // The last two must not move at all.
    for (const auto [speed, timeScale] : {Case{0.04f, 1}, {2, 0.02f}, {2, 0}, {0, 1}}) {
        SCOPED_TRACE(fmt::format("speed {}, time scale {}", speed, timeScale));
        Time::SetScale(timeScale);
        // The first agent walks alone. The other two start 0.1 apart, so they push each other from
        // the first frame.
        const std::array agents{Send({10, 0, 0}, {10, 0, -9}, speed), Send({0, 0, 0}, {0, 0, 9}, speed),
                                Send({0.1f, 0, 0}, {0, 0, 9}, speed)};
        RunFrames(120);

        // 120 frames are two seconds. Speed 2 at time scale 0.02 gives a reach of 0.08.
        const float reach = 2 * speed * timeScale;
        // Speeding up evenly from rest costs speed² / (2 × acceleration): 4 / 200 = 0.02 for speed
        // 2, which leaves 0.06 walked. The minimum keeps the result from going below zero when
        // time stands still.
        const float lostToRunUp = std::min(reach, speed * speed / (2 * agents[0]->acceleration));
        const float walked = reach - lostToRunUp;
        EXPECT_NEAR(PositionOf(agents[0]).z, -walked, 0.005f);
        // The turn is reckoned by the distance walked, in degrees per unit, so it slows with the
        // walking.
        EXPECT_NEAR(AngleBetween(agents[0]->GetTransform().Forward(), Axis::Forward), walked * agents[0]->turnRate, 3);
        // Being pushed may not carry an agent further than it could have walked.
        EXPECT_LE(glm::length(PositionOf(agents[1])), reach + 0.005f);
        for (const auto& agent : agents)
            Destroy(agent->GetSceneObject());
        // Lets the destroyed agents go before the next case puts new ones in the same places.
        RunFrames();
    }
}

TEST_F(Navigation, AnAgentWalksOnFromWhereOtherCodePutsIt)
{
    AddBox({0, 1.5f, 0}, {10, 3, 1});
    const auto agent = Send({0, 0, 15}, {0, 0, 5});
    RunFrames(10);
    // Across the wall from the goal, so the path it was following is of no use and it needs a new
    // one.
    agent->GetTransform().SetPosition({0, 0, -5});
    RunFrames();
    EXPECT_THAT(PositionOf(agent), IsNear(Vec3(0, 0, -5), 0.1f));
    RunUntilArrived(agent);
}

TEST_F(Navigation, ADestinationOutlastsAPauseButNotAPool)
{
    const auto agent = Send({0, 0, 0}, {0, 0, 5});
    RunFrames(10);
    agent->SetEnabled(false);
    const Vec3 pausedAt = PositionOf(agent);
    RunFrames(10);
    // Compared exactly: a disabled agent may not drift at all.
    EXPECT_EQ(PositionOf(agent), pausedAt);
    agent->SetEnabled(true);
    RunUntilArrived(agent);

    // Unlike disabling the component, deactivating the object drops the destination. Had it been
    // kept, the agent would walk back towards (0, 0, 5).
    agent->GetSceneObject().SetActive(false);
    agent->GetTransform().SetPosition({9, 0, 9});
    agent->GetSceneObject().SetActive(true);
    RunFrames(30);
    EXPECT_THAT(PositionOf(agent), IsNear(Vec3(9, 0, 9), 0.01f));
}

TEST_F(Navigation, AStartOrAGoalOffTheGroundTakesTheNearestPointThatLeadsSomewhere)
{
    AddBox({10, 2, 0}, {8, 4, 8});
    // The box covers x 6 to 14 and z -4 to 4, so this agent starts inside it.
    const auto walledIn = Send({9, 0, 0}, {0, 0, 0});
    const auto outsider = Send({-300, 7, 10}, {-15, 0, 500});
    RunUntilArrived(walledIn);
    RunSeconds(5);
    // The goal lies far beyond the floor's edge at z 20, so the agent stops short of that edge, at
    // the goal's x.
    EXPECT_THAT(PositionOf(outsider), IsNear(Vec3(-15, 0, 19.25f), 0.3f));
}

TEST_F(Navigation, APointHoweverFarAwayOrNoNumberAtAllHasANearestPointOnTheGround)
{
    // Its square is too large for a float, so a plain squared distance would be infinite.
    constexpr float Far = 1e30f;
    for (const Vec3& point : {Vec3(Far, 0, 0), Vec3(-1e20f, 3, Far), Vec3(NAN, 0, 0), Vec3(0, INFINITY, 0)}) {
        const auto nearest = surface->NearestPoint(point);
        ASSERT_TRUE(nearest) << testing::PrintToString(point);
        // Comparisons with NaN are false, so a NaN in the answer fails here too.
        EXPECT_TRUE(std::abs(nearest->x) <= 20.01f && std::abs(nearest->z) <= 20.01f && std::abs(nearest->y) < 0.5f)
            << testing::PrintToString(point) << " gave " << testing::PrintToString(*nearest);
    }
}

TEST_F(Navigation, AnAnchorChoosesTheSideOfAFence)
{
    Destroy(surface->GetSceneObject());
    surface = Spawn(R"({ "components": { "NavSurface": { "anchors": ["."], "size": [30, 10, 30] } } })")
                  ->GetComponent<NavSurface>();
    AddBox({0, -0.5f, 0}, {4000, 1, 4000});
    // At 40 long the fences reach past the surface's 30, so no way leads round their ends.
    AddBox({3, 1, 0}, {0.2f, 2, 40});
    AddBox({-3, 1, 0}, {0.2f, 2, 40});
    // The point lies beyond the right fence, whose inner face is at x 2.9. The answer has to come
    // from the anchor's side all the same.
    EXPECT_THAT(*surface->NearestPoint({9, 0, 0}), IsNear(Vec3(2.2f, 0, 0), 0.3f));
}

TEST_F(Navigation, WithoutGroundAnAgentStandsAndTheLogSaysWhy)
{
    const auto agent = Send({0, 0, 0}, {0, 0, 9});
    RunFrames(10);
    const Vec3 position = PositionOf(agent);
    Destroy(surface->GetSceneObject());
    ExpectLog("no ground", LogType::Exception);
    ExpectLog("no navigation surface", LogType::Warning);
    // This surface has no boxes under it, so there is nothing to build ground from.
    Spawn<NavSurface>();
    RunFrames(30);
    EXPECT_THAT(PositionOf(agent), IsNear(position, 0.1f));
}

TEST_F(Navigation, TheSameSeedGivesTheSameGrowingCrowd)
{
    const auto run = [](std::uint64_t seed) {
        RandomGenerator random(seed);
        std::vector<Ref<NavAgent>> agents;
        while (agents.size() < 150) {
            // A random direction and a distance of 15 to 19, so the agents start in a ring around
            // their common goal at the origin.
            const Vec2 start = Normalized(random.InsideUnitCircle()) * random.Range(15.0f, 19.0f);
            agents.push_back(Send({start.x, 0, start.y}, {}));
            // One frame for each new agent, so the crowd grows while the earlier ones already
            // walk.
            RunFrames();
        }
        // Even the last agent, at most 19 out, could walk 12 units in this time, enough to come
        // within the 11 checked below.
        RunSeconds(3);

        std::vector<Vec3> positions;
        for (const auto& agent : agents) {
            positions.push_back(PositionOf(agent));
            EXPECT_LT(glm::length(positions.back()), 11);
            Destroy(agent->GetSceneObject());
        }
        return positions;
    };
    const auto first = run(7);

    // The second run gets a newly built surface, so the exact comparison covers building the
    // ground as well as steering the crowd.
    Destroy(surface->GetSceneObject());
    RunFrames();
    surface = Spawn<NavSurface>();
    AddBox({0, -0.5f, 0}, {40, 1, 40});
    EXPECT_EQ(run(7), first);
}

TEST(NavSurface, ASceneWhoseGroundCannotBeBuiltDoesNotStart)
{
    WriteContent("Scenes.asset.json", R"({"type": "SceneList", "scenes": ["Pit"]})");
    // The object is called Floor but has no mesh, so the surface finds nothing to walk on.
    WriteContent("Pit.scene.json", R"({"objects": [{"name": "Floor", "components": {"NavSurface": {}}}]})");
    ExpectLog("no ground", LogType::Exception);
    Scenes::Load("Pit");
    RunFrames();
    EXPECT_TRUE(Application::IsQuitRequested());
    // The message leads from the scene's file to the object and component at fault.
    EXPECT_EQ(Application::Failure(), "Pit.scene.json: Pit cannot be started: The navigation geometry has no ground to "
                                      "walk on, at Floor (NavSurface)");
}

} // namespace
