/*
 * Checks how a camera maps world points to the screen and back, and which camera counts as the
 * main one. The screen size is set before the camera projects, since pixels depend on it, and each
 * mapping is compared with its inverse and with the view used for drawing.
 */
#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawView.h"
#include "support/Test.h"

TEST(Camera, ProjectsAndUnprojectsAsItDraws)
{
    Screen::SetMetrics({.size = {500, 1000}});
    const auto camera = Spawn<Camera>();
    // The scale of 3 must not show in the projection: the depth stays 10.
    camera->GetTransform().SetLocalPose({0, 10, 0}, FromEuler({90, 0, 0}), Vec3(3));
    camera->fieldOfView = 90;

    struct Case {
        bool orthographic;
        Vec3 screen;
    };
    // Looking down from 10, world z is up on the screen. In perspective, 90 degrees see 10 units
    // either way, so 2 units are 100 of 500 pixels and y is 600. The orthographic view sees 5, so
    // y is 700.
    const Vec3 world{1, 0, 2};
    for (const auto& [orthographic, screen] : {Case{true, {350, 700, 10}}, {false, {300, 600, 10}}}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(camera->WorldToScreenPoint(world), IsNear(screen, 0.01f));
        EXPECT_THAT(DrawView::Of(*camera).ToPixels(world), IsNear(Vec2(screen), 0.01f));
        EXPECT_THAT(camera->ScreenToWorldPoint(screen), IsNear(world));

        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_THAT(ray.PointAt(glm::distance(ray.origin, world)), IsNear(world));
        // The point lies above a camera that looks down, so behind it, where depth is negative.
        EXPECT_LT(camera->WorldToViewportPoint({0, 11, 0}).z, 0);
    }
}

TEST(Camera, FollowsAnOverriddenViewUntilItIsReset)
{
    const auto camera = Spawn<Camera>();
    // This view shifts the world by -1 along x, which brings x = 1 to the centre.
    camera->SetViewMatrix(Compose({-1, 0, 0}, {}, Vec3(1)));
    EXPECT_THAT(camera->WorldToViewportPoint({1, 0, 5}), IsNear(Vec3(0.5f, 0.5f, 5)));
    camera->ResetViewMatrix();
    EXPECT_THAT(camera->WorldToViewportPoint({0, 0, 5}), IsNear(Vec3(0.5f, 0.5f, 5)));
}

TEST(Camera, MainIsTheFirstEnabledOneWithTheTag)
{
    // An untagged camera comes first and stays enabled, yet is never the main one.
    Spawn<Camera>();
    const auto tagged = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})")->GetComponent<Camera>();
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}
