/*
 * Checks how the brain picks a virtual camera, blends between two of them and adds impulses and
 * noise on top. Each test spawns cameras, runs a known number of frames at 60 to the second unless
 * told otherwise, and compares the brain's own transform with a position worked out by hand. The
 * brain belongs to the fixture and so exists before the cameras do.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/VirtualCamera/CameraBrain.h"
#include "Engine/VirtualCamera/CameraNoise.h"
#include "Engine/VirtualCamera/ImpulseSource.h"
#include "Engine/VirtualCamera/VirtualCamera.h"
#include "support/Test.h"

namespace {

struct VirtualCameras : testing::Test {
    static Ref<VirtualCamera> CameraAt(float x, int priority = 0)
    {
        const auto camera = Spawn<VirtualCamera>();
        camera->GetTransform().SetPosition({x, 0, 0});
        camera->priority = priority;
        return camera;
    }

    Vec3 View() const { return brain->GetTransform().Position(); }

    Ref<CameraBrain> brain = Spawn<CameraBrain>();
};

} // namespace

TEST_F(VirtualCameras, TheBrainCutsToItsFirstCameraAndBlendsPoseAndLensToAHigherPriority)
{
    brain->defaultBlend = {BlendStyle::Linear, 1, {}};
    CameraAt(2, 1);
    const auto second = CameraAt(12);
    second->GetTransform().SetEulerAngles({0, 90, 0});
    second->lens.orthographicSize = 15;
    RunFrames();
    EXPECT_THAT(View(), IsNear(Vec3(2, 0, 0)));

    second->priority = 2;
    // With time stopped the blend must still advance, so it runs on unscaled time. Thirty frames
    // are half of its second, giving x = (2 + 12) / 2 = 7.
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_THAT(View(), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(brain->GetTransform().Rotation(), IsNear(FromEuler({0, 45, 0})));
    EXPECT_NEAR(brain->GetComponent<Camera>()->orthographicSize, 10, 1e-3f);

    // The frame beyond the full second makes sure the blend is over and dropped, whatever the
    // rounding.
    RunFrames(31);
    EXPECT_THAT(View(), IsNear(Vec3(12, 0, 0)));
    EXPECT_EQ(brain->ActiveBlend(), nullptr);
}

TEST_F(VirtualCameras, EachBlendStyleHasItsOwnPace)
{
    using enum BlendStyle;
    CameraAt(0);
    // These are the weights at t = 0.25. EaseInOut is 3t² - 2t³ = 0.156, HardIn is t³ = 0.016 and
    // HardOut is 1 - 0.75³ = 0.578. Custom reads the curve given below, which reaches 1 at 0.5 and
    // so stands at 0.5.
    const std::pair<BlendStyle, float> atAQuarter[] = {{Cut, 1},          {EaseInOut, 0.156f}, {EaseIn, 0.297f},
                                                       {EaseOut, 0.109f}, {HardIn, 0.016f},    {HardOut, 0.578f},
                                                       {Linear, 0.25f},   {Custom, 0.5f}};
    for (const auto& [style, weight] : atAQuarter) {
        brain->defaultBlend = {style, 1, Curve::Linear(0, 0, 0.5f, 1)};
        RunFrames(2);
        // Priorities are equal, and the camera spawned last wins. It stands at 1 and the other at
        // 0, so x is the weight itself.
        const auto to = CameraAt(1);
        RunFrames(15);
        EXPECT_NEAR(View().x, weight, 1e-3f) << static_cast<int>(style);
        Destroy(to->GetSceneObject());
    }
}

TEST_F(VirtualCameras, AnInterruptedBlendGoesOnFromWhereItWas)
{
    brain->defaultBlend = {BlendStyle::Linear, 1, {}};
    const auto first = CameraAt(0);
    RunFrames();
    CameraAt(10);
    // The blend has to go on although the camera it started from is gone.
    Destroy(first->GetSceneObject());
    RunFrames(30);
    EXPECT_NEAR(View().x, 5, 1e-3f);

    CameraAt(-5);
    RunFrames(6);
    // The new blend starts from the 5 that was on view and covers a tenth of the way to -5. Had
    // the old blend kept running beneath, x would be about 4.9.
    EXPECT_NEAR(View().x, 4, 1e-3f);
}

TEST_F(VirtualCameras, FollowsWithTheSameLagAtAnyFrameRateAndWithoutSwivelling)
{
    for (const int frames : {10, 60}) {
        const auto rig = Spawn(R"({"children": [{"name": "Target"}, {"name": "Camera", "components": {
            "VirtualCamera": {"follow": "../Target", "lookAt": "../Target", "lookAtDamping": 1},
            "Transposer": {"offset": [0, 10, -10], "damping": 1}}}]})");
        brain->defaultBlend.style = BlendStyle::Cut;
        RunFrames();
        EXPECT_THAT(View(), IsNear(Vec3(0, 10, -10)));

        rig->GetTransform().Find("Target")->SetPosition({10, 0, 0});
        // Both passes last half a second, in steps of different length.
        RunFrames(frames, 0.5f / frames);
        // Damping of 1 leaves a hundredth of the distance after one second, so a tenth after half:
        // 10 - 1 = 9.
        EXPECT_THAT(View(), IsNear(Vec3(9, 10, -10)));
        // The target is still 1 to the side, but the camera keeps its heading and does not turn
        // towards it.
        EXPECT_THAT(brain->GetTransform().Rotation(), IsNear(FromEuler({45, 0, 0})));

        Destroy(rig->GetTransform().Find("Target")->GetSceneObject());
        RunFrames();
        const Vec3 last = View();
        RunFrames(5);
        // Once its target is destroyed the camera stays where it was.
        EXPECT_THAT(View(), IsNear(last));
    }
}

TEST_F(VirtualCameras, ImpulsesAddUpInTheCamerasOwnAxesAndDieAway)
{
    CameraAt(0)->GetTransform().SetEulerAngles({0, 90, 0});
    const auto source = Spawn<ImpulseSource>();
    source->kick = {0, 0, 1};
    source->duration = 1;
    source->frequency = 1;
    source->Emit(1);
    source->Emit(3);
    // Impulses already sent outlive their source.
    Destroy(source->GetSceneObject());

    RunFrames(30);
    // The camera faces along x, so a kick in its z shows up in x. The strengths add up to 4, and
    // halfway through, the swing is reversed and down to a quarter.
    EXPECT_THAT(View(), IsNear(Vec3(-1, 0, 0)));
    RunFrames(31);
    EXPECT_EQ(View(), Vec3());
}

TEST_F(VirtualCameras, NoiseShakesTheShotWithinItsAmplitudeAndLeavesNoDrift)
{
    const auto noise = CameraAt(0)->AddComponent<CameraNoise>();
    noise->positionAmplitude = {1, 0, 0};
    noise->amplitudeGain = 2;
    float left = 0;
    float right = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        left = std::min(left, View().x);
        right = std::max(right, View().x);
    }
    // Amplitude 1 times gain 2 allows 2 to each side. The tolerance accepts -2 to -0.5, so the
    // shake must stay inside that and still be noticeable.
    EXPECT_NEAR(left, -1.25f, 0.75f);
    EXPECT_NEAR(right, 1.25f, 0.75f);

    noise->amplitudeGain = 0;
    RunFrames();
    // Exactly zero, because noise is added afresh to each frame's pose and does not pile up.
    EXPECT_EQ(View(), Vec3());
}
