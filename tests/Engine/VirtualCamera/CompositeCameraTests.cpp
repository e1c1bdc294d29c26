/*
 * Checks cameras that are built from child cameras, by reading where the brain ends up after some
 * frames. SpawnRig puts the component under test over the same two children, which differ in
 * height, so the view's y tells which child is live or how the two are mixed: 0 for "Low", 8 for
 * "High". The fixture spawns the brain before any rig.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/VirtualCamera/CameraBrain.h"
#include "Engine/VirtualCamera/StateDrivenCamera.h"
#include "support/Test.h"

namespace {

struct CompositeCameras : testing::Test {
    /// A camera over two children, "Low" at (0, 0, -10) from its target and "High" at (0, 8, -10).
    static Ref<SceneObject> SpawnRig(std::string_view components)
    {
        const auto rig = Spawn(fmt::format(R"({{"components": {{{}}}, "children": [
            {{"name": "Low", "components": {{"VirtualCamera": {{"priority": 5}}, "Transposer": {{}}}}}},
            {{"name": "High", "components": {{"VirtualCamera": {{}}, "Transposer": {{"offset": [0, 8, -10]}}}}}}]}})",
                                           components));
        const auto camera = rig->GetComponent<VirtualCameraBase>();
        // One fresh target is both followed and looked at, and it is set on the parent rather than
        // on the children.
        camera->follow = camera->lookAt = SceneObject::Create("Target")->GetTransform();
        return rig;
    }

    Vec3 ViewAfter(int frames) const
    {
        RunFrames(frames);
        return brain->GetTransform().Position();
    }

    Ref<CameraBrain> brain = Spawn<CameraBrain>();
};

} // namespace

TEST_F(CompositeCameras, AMixingCameraWeighsChildrenThatNeverCompeteWithIt)
{
    SpawnRig(R"("MixingCamera": {"weights": [1, 3]})");
    // (0 * 1 + 8 * 3) / 4 = 6. Low's priority of 5 would pull the view down to 0 if the brain took
    // the children as rivals.
    EXPECT_THAT(ViewAfter(1), IsNear(Vec3(0, 6, -10)));
}

TEST_F(CompositeCameras, AFreeLookCameraOrbitsBetweenItsRigs)
{
    SpawnRig(R"("FreeLookCamera": {"height": 0.25, "heading": 90})");
    // A height of 0.25 between 0 and 8 gives 2, and the heading of 90 turns the offset from -10 in
    // z to -10 in x.
    EXPECT_THAT(ViewAfter(1), IsNear(Vec3(-10, 2, 0)));
    EXPECT_GT(brain->GetTransform().Forward().x, 0.9f);
}

TEST_F(CompositeCameras, ABlendListStartsFromTheTopEachTimeItBecomesLive)
{
    const auto rig = SpawnRig(R"("BlendListCamera": {"blend": {"style": "Linear", "duration": 1},
        "steps": [{"camera": "./Low", "hold": 0.99}, {"camera": "./High"}]})");
    for (int turn = 0; turn < 2; ++turn) {
        rig->SetActive(true);
        EXPECT_NEAR(ViewAfter(1).y, 0, 1e-3f);
        // After 90 frames, 1.5 seconds, the hold of nearly one second is over and the linear blend
        // is half done. Holding for 0.99 keeps the switch off a frame's exact edge.
        EXPECT_NEAR(ViewAfter(89).y, 4, 1e-2f);
        EXPECT_NEAR(ViewAfter(200).y, 8, 1e-3f);
        // Without starting over, the second turn would open at 8, where the first one ended.
        rig->SetActive(false);
        RunFrames();
    }
}

TEST_F(CompositeCameras, AStateDrivenCameraFollowsItsAnimator)
{
    WriteContent("Moods.asset.json", R"({"type": "AnimatorStateMachine",
        "layers": [{"states": [{"name": "Calm"}, {"name": "Angry"}]}]})");
    const auto rig = SpawnRig(R"("Animator": {"controller": "Moods"},
        "StateDrivenCamera": {"animator": ".", "cameras": {"Angry": "./High"}})");
    // Calm has no camera of its own in the map, and Low is live.
    EXPECT_NEAR(ViewAfter(1).y, 0, 1e-3f);
    rig->GetComponent<Animator>()->Play("Angry");
    EXPECT_NEAR(ViewAfter(40).y, 8, 1e-3f);
}

TEST_F(CompositeCameras, AClearShotCameraLeavesItsBestChildWhileAWallBlocksIt)
{
    const auto rig = SpawnRig(R"("ClearShotCamera": {"blend": {"style": "Cut"}})");
    // The new target has a collider, which must not count as blocking the view of itself.
    rig->GetComponent<VirtualCameraBase>()->lookAt = Spawn(R"({"components": {"BoxCollider": {}}})")->GetTransform();
    EXPECT_NEAR(ViewAfter(3).y, 0, 1e-3f);

    const auto wall = Spawn(R"({"components": {"Transform": {"position": [0, 0, -5]}, "BoxCollider": {}}})");
    // The wall stands halfway along Low's line of sight, while High's line passes that depth at a
    // height of 4.
    EXPECT_NEAR(ViewAfter(3).y, 8, 1e-3f);
    Destroy(wall);
    EXPECT_NEAR(ViewAfter(3).y, 0, 1e-3f);
}
