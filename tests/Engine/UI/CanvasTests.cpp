/*
 * Spawns canvases from scene text and checks how they scale, where their corners fall on the
 * screen, and what they add to a draw list. The placement tests change the screen, the camera or
 * the transform, run frames so that the canvas takes up the change, then convert points between
 * local units and pixels. The drawing tests pass a spawned tree through one helper and count
 * vertices, batches and clips. Scaled canvases here have 0.5 pixels to the unit on a screen of 540
 * by 1170.
 */
#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/UIImage.h"

#include "support/Test.h"

namespace {

// Nested canvases are drawn by their own turn in this loop, into the same list, so batches can
// join across canvases. A disabled or inactive canvas is passed over here, before Draw.
DrawList Drawn(const SceneObject& root)
{
    DrawList list;
    for (const auto& canvas : root.GetComponentsInChildren<Canvas>()) {
        if (canvas->IsActiveAndEnabled())
            canvas->Draw(list, DrawView::OfScreen());
    }
    return list;
}

// The tag makes it the main camera, which a world canvas without a camera of its own falls back
// on. Position, pitch and yaw are all uneven, so a conversion that left one out would miss its
// point.
Ref<Camera> TiltedCamera(bool orthographic)
{
    const auto camera = Spawn<Camera>();
    camera->orthographic = orthographic;
    camera->GetSceneObject().SetTag(std::string(Camera::MainTag));
    camera->GetTransform().SetLocalPose({1, 8, -6}, FromEuler({55, 10, 0}), Vec3(1));
    return camera;
}

TEST(CanvasScaler, MatchesTheScreenAsItsModeSays)
{
    using enum ScreenMatchMode;
    struct Case {
        ScreenMatchMode mode;
        float match, scale;
    };
    const auto scaler = Spawn<CanvasScaler>();
    // The screen is twice the reference width and half its height, which gives the factors 2 and
    // 0.5. Expand takes the smaller and Shrink the larger. Halfway between them the blend is
    // geometric, sqrt(2 * 0.5) = 1, where a plain average would give 1.25.
    for (const auto& [mode, match, scale] : {Case{Expand, 0, 0.5f},
                                             {Shrink, 0, 2},
                                             {MatchWidthOrHeight, 0, 2},
                                             {MatchWidthOrHeight, 0.5f, 1},
                                             {MatchWidthOrHeight, 1, 0.5f}}) {
        scaler->screenMatchMode = mode;
        scaler->matchWidthOrHeight = match;
        EXPECT_FLOAT_EQ(scaler->ScaleFor({2160, 960}), scale);
    }
}

TEST(Canvas, CoversTheScreenAtAnySizeAsAnOverlayOrThroughACamera)
{
    const auto root = Spawn(R"({"components": {"Canvas": {"renderMode": "ScreenSpaceCamera"}, "CanvasScaler": {}},
        "children": [{"components": {"RectTransform": {"anchors": "TopRight"}}}]})");
    const auto canvas = root->GetComponent<Canvas>();
    const RectTransform& corner = *RectTransform::From(&root->GetTransform().Child(0));
    EXPECT_THAT(canvas->GetRectTransform().Size(), IsNear(Vec2(1080, 2340))) << "before its first frame";

    // The empty camera comes first: a canvas in camera mode then acts as an overlay, and the same
    // corner checks must hold for it.
    for (const Ref<Camera>& camera : {Ref<Camera>(), TiltedCamera(true), TiltedCamera(false)}) {
        canvas->SetCamera(camera);
        EXPECT_EQ(canvas->IsScreenOverlay(), !camera);
        for (const Vec2Int& size : {Vec2Int(1, 1), Vec2Int(720, 960), Vec2Int(540, 1170)}) {
            Screen::SetMetrics({.size = size, .nativeSize = {}, .insets = {}});
            RunFrames();
            EXPECT_THAT(corner.LocalToScreen({0, 0}), IsNear(Vec2(size), 0.05f));
        }
        // This relies on 540 by 1170 being the last size above. The point lies (-10, -20) pixels
        // from the corner, which at 0.5 pixels to the unit is (-20, -40).
        EXPECT_THAT(corner.ScreenToLocal({530, 1150}).value(), IsNear(Vec2(-20, -40), 0.05f));
    }
}

TEST(Canvas, InTheWorldStaysPutAndIsTouchedThroughTheMainCamera)
{
    const auto root = Spawn(R"({"components": {"Canvas": {"renderMode": "WorldSpace"},
        "RectTransform": {"position": [1, 2, 0], "scale": 0.01}}})");
    RectTransform& rect = *root->GetComponent<RectTransform>();
    EXPECT_FALSE(rect.ScreenToLocal({10, 10})) << "no camera sees it";

    const auto camera = TiltedCamera(false);
    rect.SetSize({300, 40});
    RunFrames();
    // The point is (0.5, 0.1) from the canvas origin, and at a scale of 0.01 that is (50, 10) in
    // local units.
    const Vec2 onScreen = camera->WorldToScreenPoint({1.5f, 2.1f, 0});
    EXPECT_THAT(rect.ScreenToLocal(onScreen).value(), IsNear(Vec2(50, 10), 0.05f));

    // The camera stands at z = -6 and the pixel's ray runs towards z = 0, so it would meet this
    // plane only backwards.
    rect.SetPosition({0, 0, -20});
    EXPECT_FALSE(rect.ScreenToLocal(onScreen)) << "behind the camera";
    // A scale of zero cannot be inverted, so there is no local point to return.
    rect.SetLocalPose({1, 2, 0}, {}, Vec3(0));
    EXPECT_FALSE(rect.ScreenToLocal(onScreen)) << "scaled to nothing";
}

TEST(Canvas, DrawsWhatIsShownOnceParentsFirstFadedByItsGroupsInOneBatch)
{
    const DrawList list = Drawn(*Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"UIImage": {"color": "#FF0000"}, "CanvasGroup": {"alpha": 0.5}}, "children": [
            {"components": {"UIImage": {"color": "#00FF00"}, "CanvasGroup": {"alpha": 0.5}}}]},
        {"active": false, "components": {"UIImage": {}}},
        {"components": {"UIImage": {"enabled": false}}},
        {"components": {"UIImage": {}, "CanvasGroup": {"alpha": 0}}},
        {"components": {"Canvas": {"enabled": false}}, "children": [{"components": {"UIImage": {}}}]},
        {"components": {"Canvas": {}}, "children": [{"components": {"UIImage": {"color": "#0000FF"}}}]}]})"));

    // Three images of four vertices each remain: red, green and blue. The other four are hidden by
    // an inactive object, a disabled image, a group with alpha 0 and a disabled canvas.
    ASSERT_EQ(list.Vertices().size(), 12u);
    EXPECT_EQ(list.Vertices()[0].color, Color::Red.WithAlpha(0.5f));
    // Group alphas multiply down the tree: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(list.Vertices()[4].color, Color::Green.WithAlpha(0.25f));
    EXPECT_EQ(list.Vertices()[8].color, Color::Blue);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST(RectMask, ClipsWhatItHoldsToTheOverlapOfAllTheMasksAbove)
{
    const DrawList list = Drawn(*Spawn(R"({"components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
        {"components": {"RectTransform": {"anchors": "BottomLeft", "size": 200}, "RectMask": {}}, "children": [
            {"components": {"RectTransform": {"at": [100, 0]}, "RectMask": {}, "UIImage": {}}}]},
        {"components": {"UIImage": {}}}]})"));

    ASSERT_EQ(list.Batches().size(), 2u);
    // Clips are in pixels. The outer mask covers 0 to 100 both ways; the inner one, centred at
    // (200, 100) units and 100 wide, covers 75 to 125 by 25 to 75. Their overlap ends at x = 100.
    const Rect clip = list.Batches()[0].state.clip.value();
    EXPECT_THAT(clip.Min(), IsNear(Vec2(75, 25)));
    EXPECT_THAT(clip.Max(), IsNear(Vec2(100, 75)));
    EXPECT_FALSE(list.Batches()[1].state.clip);
}

} // namespace
