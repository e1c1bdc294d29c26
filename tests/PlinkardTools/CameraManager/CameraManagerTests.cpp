/*
 * Runs the camera manager on small scenes and follows the x position of its view while it blends
 * between virtual cameras. The fixture loads a stage with a default two-second linear transition,
 * then looks up the manager and both cameras. Callbacks append letters to a string, which shows
 * which transitions finished and which were dropped. Further tests retime a running blend, reload
 * the scene and shake the view.
 */
#include "Engine/Graphics/Camera.h"
#include "Engine/VirtualCamera/CameraBrain.h"
#include "PlinkardTools/CameraManager/CameraManager.h"
#include "PlinkardTools/CameraManager/ManagedCameraKinds.h"
#include "support/Test.h"

using namespace PlinkardTools::CameraManager::Scripts;

namespace {

// Near stands at x 0 and is current from the start; Far stands at x 10. In a linear blend from
// Near to Far, the view's x is therefore ten times the share of the blend that has passed.
struct ManagedCameras : testing::Test {
    void SetUp() override
    {
        WriteContent("Stage.scene.json", R"({"objects": [
            {"name": "Near", "components": {"VirtualCamera": {}, "ManagedCamera": {"setCurrentAtAwake": true}}},
            {"name": "Far", "components": {"Transform": {"position": [10, 0, 0]}, "VirtualCamera": {},
                                           "ManagedCamera": {"stayActivate": true}}},
            {"name": "Eye", "components": {"CameraManager": {
                "defaultTransition": {"type": "PlinkardTools::CameraManager::Scripts::Transition", "duration": 2,
                                      "style": "Linear"}}}}]})");
        Scenes::Load("Stage");
        RunFrames();
        manager = CameraManager::Instance();
        near = manager->GetManagedCamera("Near");
        far = manager->GetManagedCamera("Far");
    }

    float ViewX() const { return manager->GetTransform().Position().x; }
    // Valid only while a blend is running, since the active blend is dereferenced unchecked.
    CameraBlend& Blend() const { return *manager->GetCameraBrain()->ActiveBlend(); }

    Action Note(char letter)
    {
        return [this, letter] { calls += letter; };
    }

    Ref<CameraManager> manager;
    Ref<ManagedCamera> near;
    Ref<ManagedCamera> far;
    std::string calls;
};

} // namespace

TEST_F(ManagedCameras, ATransitionSwitchesAtOnceThenBlendsAndCallsBackInRealTime)
{
    EXPECT_EQ(manager->CurrentManagedCamera(), near);
    EXPECT_TRUE(near->GetSceneObject().IsActiveSelf());

    // With game time stopped, the blend can only advance on real time.
    Time::SetScale(0);
    far->Transition(Note('a'));
    // Far is already current, so this second request is ignored and its 'b' never shows up.
    far->Transition(Note('b'));
    EXPECT_EQ(manager->CurrentManagedCamera(), far);
    EXPECT_FALSE(near->GetSceneObject().IsActiveSelf());
    RunFrames(60);
    // Sixty frames make one second, half of the blend, so the view is halfway to 10.
    EXPECT_NEAR(ViewX(), 5, 1e-3f);
    EXPECT_EQ(calls, "");
    // Makes 122 frames, just past the 120 that two seconds take.
    RunFrames(62);
    EXPECT_EQ(calls, "a");

    near->Transition(1, BlendStyle::Cut, {});
    RunFrames();
    EXPECT_EQ(ViewX(), 0);
    // Far has stayActivate set and remains active after being left, whereas Near was switched off.
    EXPECT_TRUE(far->GetSceneObject().IsActiveSelf());
}

TEST(ManagedCamera, WithNoTransitionOfItsOwnOrTheManagersCutsToItsViewAndCallsBack)
{
    WriteContent("Bare.scene.json", R"({"objects": [
        {"name": "Near", "components": {"VirtualCamera": {}, "ManagedCamera": {"setCurrentAtAwake": true}}},
        {"name": "Far", "components": {"Transform": {"position": [10, 0, 0]}, "VirtualCamera": {},
                                       "ManagedCamera": {}}},
        {"name": "Eye", "components": {"CameraManager": {}}}]})");
    Scenes::Load("Bare");
    RunFrames();
    const auto manager = CameraManager::Instance();
    bool hasCalledBack = false;
    manager->GetManagedCamera("Far")->Transition([&] { hasCalledBack = true; });
    // With nothing to blend, the callback runs inside Transition itself; the view follows on the
    // next frame.
    EXPECT_TRUE(hasCalledBack);
    RunFrames();
    EXPECT_EQ(manager->GetTransform().Position().x, 10);
}

TEST_F(ManagedCameras, AnInterruptedTransitionNeverCallsBack)
{
    far->Transition(0.5f, Note('a'));
    RunFrames(10);
    near->Transition(1, Curve::Linear(), Note('b'));
    RunSeconds(1.5f);
    EXPECT_EQ(calls, "b");
}

TEST_F(ManagedCameras, ATransitionCanBeInterruptedAHairBeforeItsEnd)
{
    // These frames fall short of half a second by less than a float can tell.
    far->Transition(0.5f, Note('a'));
    RunFrames(25, 0.02f);
    // Had the first transition already finished, the rest would not test an interruption.
    ASSERT_EQ(calls, "");
    near->Transition(1, Note('b'));
    RunSeconds(1.5f);
    EXPECT_EQ(calls, "b");
}

TEST_F(ManagedCameras, WithNoOutgoingCameraTheCallbackComesAtOnceAndMayStartAnotherTransition)
{
    // No VirtualCamera is listed here, so the component has to provide its own.
    const auto third = Spawn(R"({"components": {"ManagedMixingCamera": {}}})");
    EXPECT_TRUE(third->GetComponent<ManagedMixingCamera>()->GetVirtualCamera());
    // Removes the current camera, which leaves the next transition nothing to blend from.
    Destroy(near->GetSceneObject());
    RunFrames();

    // The inner transition runs before the outer call returns, and the outer one must not make Far
    // current again afterwards.
    far->Transition([&] { third->GetComponent<ManagedCamera>()->Transition(); });
    EXPECT_EQ(manager->CurrentManagedCamera(), third->GetComponent<ManagedCamera>());
    EXPECT_EQ(far->GetVirtualCameraBase()->priority, -1);
}

TEST_F(ManagedCameras, ABlendIsTimedBySpeedAndCanBeStretchedOnTheWay)
{
    using enum Transition::UpdateDurationTypes;
    // Ten units at speed 5 take 2 seconds, which the last argument caps at 1.
    EXPECT_FLOAT_EQ(manager->DurationFromSpeed(far, 5, 1), 1);
    far->TransitionBySpeed(5, {});
    RunFrames(60);

    // One second of two has passed. Longer ignores 0.1, and Shorter ignores 1.5: that is less than
    // the full two seconds but more than the one still to go.
    CameraManager::UpdateCurrentTransitionDuration(0.1f, Longer);
    CameraManager::UpdateCurrentTransitionDuration(1.5f, Shorter);
    EXPECT_FLOAT_EQ(Blend().duration, 2);
    CameraManager::UpdateCurrentTransitionDuration(0.1f, Shorter);
    // The blend keeps its progress when retimed: half of 2 seconds becomes half of 0.1.
    EXPECT_NEAR(Blend().time, 0.05f, 1e-4f);
    RunFrames(4);
    EXPECT_EQ(ViewX(), 10);
}

TEST_F(ManagedCameras, AReloadKeepsTheFirstManagerAndFindsTheNewCamerasOfTheActiveSceneOnly)
{
    WriteContent("Extra.scene.json",
                 R"({"objects": [{"name": "Side", "components": {"VirtualCamera": {}, "ManagedCamera": {}}}]})");
    Scenes::Load("Stage");
    Scenes::Load("Extra", LoadMode::Additive);
    RunFrames(2);

    EXPECT_THAT(FindComponents<CameraManager>(), testing::ElementsAre(manager));
    // The old Far went with its scene, so this reference is empty, while a lookup by name finds
    // the reloaded one.
    EXPECT_FALSE(far);
    EXPECT_TRUE(manager->GetManagedCamera("Far"));
    // Side exists, but in a scene loaded additively, which is not the active one.
    ExpectLog("Unable to find camera Side!");
    EXPECT_FALSE(manager->GetManagedCamera("Side"));
}

TEST_F(ManagedCameras, TheManagerPutsShakesOnTheRealCamerasView)
{
    const Mat4 still = manager->GetCamera()->ViewMatrix();
    CameraManager::ShakePlay(Shake::SmoothTypes::Constant, Shake::NoiseTypes::Sin, Vec3(1), {}, 3);
    RunSeconds(2);
    EXPECT_NE(manager->GetCamera()->ViewMatrix(), still);
    CameraManager::ShakeStopAll(true);
    RunFrames();
    // Exact equality: a stopped shake leaves no remainder in the view.
    EXPECT_EQ(manager->GetCamera()->ViewMatrix(), still);
}
