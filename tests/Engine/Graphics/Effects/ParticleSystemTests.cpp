/*
 * Checks how many particles a system emits, how long it counts as playing, where its particles go
 * and which settings it refuses. Systems are built from JSON as content would give them, time is
 * advanced with RunFrames or RunSeconds, and the particles or the drawn vertices are then compared
 * with results worked out by hand. A burst appears in the first frame and flies from the next, so
 * tests that measure flight run one frame more than the flight takes.
 */
#include "Engine/Graphics/Effects/ParticleSystem.h"

#include "support/Test.h"

namespace {

// The argument is the inside of the component's JSON object, without its braces, and may hold
// several fields.
Ref<ParticleSystem> SpawnSystem(const std::string& fields)
{
    return Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}}")->GetComponent<ParticleSystem>();
}

TEST(ParticleSystem, EmitsTheSameCountsAtAnyFrameRate)
{
    // Fractions of a particle are not emitted, so the expected counts are rounded down.
    struct Case {
        const char* emission;
        int afterOneSecond;
    };
    // 25 a second for 0.5 seconds is 12.5, so 12, and for the 0.25 seconds after the delay 6.25,
    // so 6. The looping burst fires at 0, 0.3, 0.6 and 0.9, four times 3. The huge rate stops at
    // maxParticles. The prewarmed loop starts with a whole lifetime behind it, and 5 seconds at
    // 2.1 make 10.5, so 10.
    for (const auto [emission, expected] : {
             Case{R"("burst": 7)", 7},
             {R"("perSecond": 25, "duration": 0.5)", 12},
             {R"("perSecond": 25, "delay": 0.75)", 6},
             {R"("burst": 3, "duration": 0.3, "looping": true)", 12},
             {R"("burst": 3, "delay": 1.5)", 0},
             {R"("burst": 30, "perSecond": 1e9, "maxParticles": 40)", 40},
             {R"("perSecond": 2.1, "looping": true, "prewarm": true)", 10},
         }) {
        // Both runs last one second, in steps of 0.1 or of 1/120, and must agree. Long steps hold
        // several emissions each, or the start of a new loop.
        for (const int frames : {10, 120}) {
            // A lifetime of 5 outlasts the second, so no particle emitted in it is lost from the
            // count.
            const auto system = SpawnSystem(fmt::format(R"("emission": {{"lifetime": 5, {}}})", emission));
            RunFrames(frames, 1.0f / static_cast<float>(frames));
            EXPECT_EQ(std::ssize(system->Particles()), expected) << emission << " in " << frames << " frames";
        }
    }
}

TEST(ParticleSystem, AnEffectPlaysUntilTheLastParticleOfItsLastLayerIsGone)
{
    const auto effect = Spawn(R"({
        "components": {"ParticleSystem": {"playOnEnable": false,
                                          "emission": {"burst": 1, "duration": 0.1, "lifetime": 0.1}}},
        "children": [{"name": "Smoke",
                      "components": {"ParticleSystem": {"emission": {"burst": 2, "duration": 0.1, "lifetime": 1}}}}]
    })");
    // The flash alone would be over after 0.2 seconds, while its child's smoke lasts a second, so
    // what keeps it playing later can only be the child.
    const auto flash = effect->GetComponent<ParticleSystem>();
    const auto smoke = effect->GetTransform().Child(0).GetComponent<ParticleSystem>();
    EXPECT_FALSE(flash->IsPlaying());

    // Callers that play every system under an object reach the inner ones twice.
    flash->Play();
    smoke->Play();
    EXPECT_TRUE(flash->IsPlaying());
    RunSeconds(0.9f);
    // Still two, not four: starting the smoke again before it has run a frame adds no second
    // burst.
    EXPECT_EQ(smoke->Particles().size(), 2U);
    EXPECT_TRUE(flash->IsPlaying());
    // By now 1.1 seconds have passed, more than the lifetime of the smoke.
    RunSeconds(0.2f);
    EXPECT_FALSE(flash->IsPlaying());
}

TEST(ParticleSystem, PlayStopClearAndDisableEachDoTheirPart)
{
    const auto system = SpawnSystem(R"("emission": {"burst": 2, "duration": 1, "lifetime": 9})");
    // Play shows in the particles only once a frame has run, so each count runs one first.
    const auto countAfterAFrame = [&] {
        RunFrames();
        return system->Particles().size();
    };
    EXPECT_EQ(countAfterAFrame(), 2U);
    system->Play();
    EXPECT_EQ(countAfterAFrame(), 4U) << "a quick second shot flashes too";
    system->emission.looping = true;
    system->Play();
    EXPECT_EQ(countAfterAFrame(), 4U) << "a running loop is left alone";

    // Stop ends the emission but not the particles: with a lifetime of 9 all four are still there
    // two seconds later. Clear removes them, and with them the reason to count as playing.
    system->Stop();
    RunSeconds(2);
    EXPECT_EQ(countAfterAFrame(), 4U);
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());

    system->Play();
    RunFrames();
    system->GetSceneObject().SetActive(false);
    // Playing on an inactive object has no effect.
    system->Play();
    EXPECT_FALSE(system->IsPlaying());
}

TEST(ParticleSystem, SimulationSpeedSlowsAndFreezesTheFlight)
{
    const auto system = SpawnSystem(R"("emission": {"burst": 1, "lifetime": 9}, "source": {"shape": "Cone"},
                                       "motion": {"speed": 6, "gravity": 4})");
    // The particle is emitted at full speed first, so that the change of speed meets it in flight.
    RunFrames();
    system->SetSimulationSpeed(0.5f);
    // 120 frames are two seconds, and one second at half speed. The height is then 6 * 1 - 4 * 1 /
    // 2 = 4.
    RunFrames(120);
    EXPECT_THAT(system->Particles()[0].position, IsNear(Vec3(0, 4, 0)));
    system->SetSimulationSpeed(0);
    RunFrames(60);
    EXPECT_THAT(system->Particles()[0].position, IsNear(Vec3(0, 4, 0)));
}

TEST(ParticleSystem, IsTurnedAndScaledByItsObjectAndFollowsItOnlyWhenAsked)
{
    for (const bool follows : {false, true}) {
        const auto system = SpawnSystem(R"("emission": {"burst": 1, "lifetime": 9}, "motion": {"speed": 1},
                                           "source": {"shape": "Cone", "axis": [0, 0, 1]})");
        system->motion.followsObject = follows;
        // The yaw turns the axis from z to x, and the scale of 2 doubles both the speed and the
        // size.
        system->GetTransform().SetLocalPose({1, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
        // One frame to appear and 60 to fly: a second at speed 2 from x = 1 ends at 3.
        RunFrames(61);
        // The object moves after the flight, with no frame in between, so only a particle that is
        // placed relative to its object is drawn 5 higher.
        system->GetTransform().SetPosition({1, 5, 0});

        DrawList list;
        system->Draw(list, {});
        // One particle is one quad, and vertices 0 and 2 are opposite corners, each 1 away from
        // the centre along both axes.
        ASSERT_EQ(list.Vertices().size(), 4U);
        const Vec3 center(3, follows ? 5 : 0, 0);
        EXPECT_THAT(list.Vertices()[0].position, IsNear(center - Vec3(1, 1, 0)));
        EXPECT_THAT(list.Vertices()[2].position, IsNear(center + Vec3(1, 1, 0)));
    }
}

TEST(ParticleSystem, LeavesAnEvenWakeButNoneAcrossAPooledObjectsJump)
{
    const auto system = SpawnSystem(R"("emission": {"perUnit": 1, "looping": true})");
    // The move from the spawn point to 10 comes before the first frame, so it counts as placing
    // the object and leaves no wake.
    system->GetTransform().SetPosition({10, 0, 0});
    RunFrames();
    // The 3.5 units travelled give particles at 11, 12 and 13, one at each whole unit, not all
    // three at the new position.
    system->GetTransform().SetPosition({13.5f, 0, 0});
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 3U);
    for (const int i : {0, 1, 2})
        EXPECT_THAT(system->Particles()[i].position, IsNear(Vec3(11 + i, 0, 0)));

    // After Clear the next position is a new start. Without that, the jump of more than 60 units
    // would be filled with particles.
    system->Clear();
    system->GetTransform().SetPosition({-50, 0, 0});
    RunFrames();
    EXPECT_TRUE(system->Particles().empty());
}

TEST(ParticleSystem, ASprayComesToRestOnTheFloorAndLeavesTheGamesNumbersAlone)
{
    // This copy has to be taken before the system exists. If the spray drew from the shared
    // generator, the two would give different bits at the end.
    RandomGenerator untouched = Random::Shared();
    const auto system = SpawnSystem(R"("emission": {"burst": 30, "lifetime": [8, 9]},
        "motion": {"speed": [1, 4], "gravity": 20, "floor": -1, "bounce": 0.4})");
    // Three seconds are enough to settle and well under the shortest lifetime of 8, so all 30 must
    // still be there.
    RunSeconds(3);
    ASSERT_EQ(system->Particles().size(), 30U);
    for (const Particle& particle : system->Particles())
        EXPECT_NEAR(particle.position.y, -1, 0.01f);
    EXPECT_EQ(Random::Shared().NextBits(), untouched.NextBits());
}

TEST(ParticleSystem, SourcesKeepToTheirShapes)
{
    RandomGenerator random;
    ParticleSource source;
    source.axis = Axis::Right;
    source.radius = 2;
    source.hollow = true;
    source.angle = 20;
    for (int i = 0; i < 50; ++i) {
        source.shape = ParticleSourceShape::Cone;
        const auto cone = source.Pick(random);
        // The extra 0.01 degrees are for rounding.
        EXPECT_LE(AngleBetween(cone.direction, Axis::Right), 20.01f);
        EXPECT_NEAR(cone.position.x, 0, 1e-4f);

        source.shape = ParticleSourceShape::Circle;
        const auto circle = source.Pick(random);
        // With a hollow circle each particle starts on the rim and flies straight outwards, so its
        // position is its direction times the radius, in the plane across the axis.
        EXPECT_THAT(circle.position, IsNear(Vec3(0, circle.direction.y, circle.direction.z) * 2.0f));
    }
}

TEST(ParticleSystem, RefusesSettingsThatCannotRun)
{
    int number = 0;
    for (const auto& [emission, complaint] : {std::pair{R"({"duration": 0})", "duration"},
                                              {R"({"lifetime": [0, 1]})", "lifetime[0]: expected a number from 0.01"},
                                              {R"({"lifetime": [1, 2, 3]})", "[min, max]"}}) {
        // Each case has a template name of its own, so none can be answered with what was loaded
        // for another.
        const std::string name = fmt::format("Bad{}", ++number);
        WriteContent(name + ".template.json",
                     fmt::format(R"({{"components": {{"ParticleSystem": {{"emission": {}}}}}}})", emission));
        // The complaint is expected before the load that causes it, and it names the field, down
        // to the element at fault as in lifetime[0].
        ExpectLog(complaint);
        EXPECT_FALSE(Resources::Load<ParticleSystem>(name));
    }
}

} // namespace
