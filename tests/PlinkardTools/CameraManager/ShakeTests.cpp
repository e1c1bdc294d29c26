/*
 * Checks how strong a shake is over its lifetime and how RunningShakes puts the playing ones on a
 * camera's view. Play starts a shake, frames advance it, and ApplyTo must be called for the camera
 * to show it.
 */
#include "Engine/Graphics/Camera.h"
#include "PlinkardTools/CameraManager/RunningShakes.h"
#include "support/Test.h"

using namespace PlinkardTools::CameraManager::Scripts;
using enum Shake::SmoothTypes;

namespace {

// Unit extents come back as the fade factor itself, from 0 to 1.
float Amplitude(Ref<Shake> shake)
{
    return shake->AdjustExtents(Vec3(1), shake->smooth).x;
}

TEST(Shake, ComposesInTheCamerasOwnSpaceAndRestoresTheViewWhenDone)
{
    const auto camera = Spawn<Camera>();
    camera->GetTransform().SetLocalPose({1, 2, 3}, FromEuler({20, 90, 0}), Vec3(1));
    const Mat4 steady = camera->ViewMatrix();
    const auto older = Shake::Create(EaseOut, Shake::NoiseTypes::Sin, {1, 0, 0}, {}, 3, 2.0f)->Play();
    const auto newer = Shake::Create(Constant, Shake::NoiseTypes::Perlin, {}, {9, 9, 9}, 3, 1.0f)->Play();

    RunFrames(40);
    RunningShakes::ApplyTo(*camera);
    // Applying twice in a frame must not add the shakes twice.
    RunningShakes::ApplyTo(*camera);
    // A third of the two seconds has passed; a linear fade would still be at two thirds.
    EXPECT_NEAR(Amplitude(older), 0.5f, 1e-3f);
    const Vec4 point(4, 5, 6, 1);
    // The older shake acts on the steady view first, the newer one on the result.
    EXPECT_THAT(Vec3(camera->ViewMatrix() * point),
                IsNear(Vec3(newer->ComputeMatrix() * older->ComputeMatrix() * steady * point)));
    EXPECT_NE(camera->ViewMatrix(), steady);

    RunSeconds(1.4f);
    RunningShakes::ApplyTo(*camera);
    RunFrames();
    EXPECT_EQ(camera->ViewMatrix(), steady);
    EXPECT_FALSE(older || newer);
}

TEST(Shake, ALoopFadesInHoldsAndFadesOutOnlyWhenStopped)
{
    // Without a duration the shake loops until it is stopped.
    const auto asset = Shake::Create(EaseInOut, Shake::NoiseTypes::Sin, Vec3(1), {}, 1);
    const auto shake = asset->Play();
    EXPECT_EQ(Amplitude(shake), 0);
    RunSeconds(2);
    EXPECT_EQ(Amplitude(shake), 1);

    shake->Stop();
    RunFrames(20);
    EXPECT_NEAR(Amplitude(shake), 0.5f, 1e-3f);
    RunFrames(41);
    EXPECT_TRUE(shake->IsDone());

    const auto loop = asset->Play();
    const auto brief = Shake::Create(EaseOut, Shake::NoiseTypes::Sin, Vec3(1), {}, 1, 0.5f)->Play();
    RunningShakes::StopAll(true);
    RunFrames();
    EXPECT_TRUE(loop->IsDone());
    // StopAll ended the loop, but a timed shake runs out its own half second.
    EXPECT_FALSE(brief->IsDone());
}

} // namespace
