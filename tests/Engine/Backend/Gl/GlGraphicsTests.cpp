/*
 * Draws small scenes through the OpenGL backend and compares single pixels with colours worked out
 * by hand. The fixture supplies a screen and an orthographic camera, and its helpers add unlit
 * boxes and flat squares whose colours reach the screen unshaded. A test places its objects, calls
 * Render and then looks up a world position with At. The tests go from depth, blending and
 * batching to light, shadow, skinning and outlines, and on to overlays, textures, the window and a
 * broken shader.
 */
#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Lights/Lighting.h"
#include "Engine/Graphics/Lights/PointLight.h"
#include "Engine/Graphics/Meshes/OutlineRenderer.h"
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"
#include "support/TestScreen.h"

namespace {

constexpr float ColorTolerance = 0.02f;

testing::Matcher<Color> Looks(Color expected)
{
    return IsNear(expected, ColorTolerance);
}

/// Draws whatever the test tells it to.
class Sketch final : public Drawable {
public:
    static void Describe(TypeBuilder<Sketch>& type) { type.Base<Drawable>(); }

    bool IsScreenOverlay() const override { return isOverlay; }
    void Draw(DrawList& list, const DrawView&) override { draw(list); }

    // Has to be set before the first render, since calling an empty std::function throws.
    std::function<void(DrawList&)> draw;
    bool isOverlay = false;
};

/// A blue screen that looks along z at the square from -5 to 5.
class Drawing : public testing::Test {
protected:
    static Ref<Camera> AddCamera()
    {
        const auto added = Spawn<Camera>();
        added->orthographic = true;
        added->background = Color::Blue;
        added->GetTransform().SetPosition({0, 0, -10});
        return added;
    }

    static Ref<Material> Unlit(Color color)
    {
        const auto material = Asset::Create<Material>();
        material->color = color;
        material->lit = false;
        return material;
    }

    static Ref<MeshRenderer> AddBox(Ref<Material> material, Vec3 position, Vec3 size = Vec3(2))
    {
        const auto box = Spawn<MeshRenderer>();
        box->SetMesh(Mesh::Cube());
        box->SetMaterial(material);
        box->GetTransform().SetLocalPose(position, Quat(), size);
        return box;
    }

    static Ref<Sketch> AddSquare(Color color, Vec3 center, const DrawState& state = {}, float side = 2)
    {
        const auto sketch = Spawn<Sketch>();
        sketch->GetTransform().SetPosition(center);
        // Captures by value because the function runs at each render, long after AddSquare has
        // returned. The object's position is set to the same center as the drawn transform, so
        // that sorting by distance and the picture agree.
        sketch->draw = [=](DrawList& list) {
            list.SetState(state);
            list.SetTransform(Compose(center, Quat(), Vec3(side)));
            list.AddRect({-0.5f, -0.5f, 1, 1}, {0, 0, 1, 1}, color);
        };
        return sketch;
    }

    Color At(Vec3 world) const
    {
        // Ten units cover 200 pixels, so one unit is 20 pixels and a pixel is 0.05 units wide.
        const Vec3 point = camera->WorldToScreenPoint(world);
        return screen.Pixel(Math::FloorToInt(point.x), Math::FloorToInt(point.y));
    }

    // Declared before the camera, so the screen is made first and destroyed last.
    TestScreen screen;
    Ref<Camera> camera = AddCamera();
};

} // namespace

REGISTER_TYPE(Sketch);

TEST_F(Drawing, NearerMeshesHideFartherOnesAndBlendedOnesMixFromFarToNear)
{
    AddBox(Unlit(Color::Red), {-3, 0, 0});
    AddBox(Unlit(Color::Green), {-2, 0, 3});
    // The nearer pane is added first, so drawing in order of creation would fail. Green over blue
    // gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25).
    for (const auto& [color, z] : {std::pair{Color::Red, 0}, {Color::Green, 3}}) {
        const auto glass = Unlit(color.WithAlpha(0.5f));
        glass->blend = BlendMode::Alpha;
        AddBox(glass, {3, 0, z});
    }
    screen.Render();

    EXPECT_THAT(At({-2.5f, 0, 0}), Looks(Color::Red));
    EXPECT_THAT(At({-1.5f, 0, 0}), Looks(Color::Green));
    EXPECT_THAT(At({0, 0, 0}), Looks(Color::Blue));
    EXPECT_THAT(At({3, 0, 0}), Looks({0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, EdgesAreSmoothed)
{
    // Moves the box's right edge from 1 to 1.025, the middle of a pixel that spans 1 to 1.05, so
    // half of it is red.
    constexpr float HalfAPixel = 0.025f;
    AddBox(Unlit(Color::Red), {HalfAPixel, 0, 0});
    screen.Render();
    EXPECT_THAT(At({1 + HalfAPixel, 0, 0}), Looks({0.5f, 0, 0.5f}));
}

TEST_F(Drawing, CopiesOfAMeshShareOneCallWhateverTheirColoursAndThoseOutOfViewCostNone)
{
    const auto material = Unlit(Color::Red);
    std::vector<Ref<MeshRenderer>> boxes;
    for (int x = -4; x <= 4; ++x)
        boxes.push_back(AddBox(material, {x, 0, 0}, Vec3(0.5f)));
    PropertyBlock block;
    block.SetColor("_Color", Color::Green);
    block.SetColor("_EmissionColor", {0.5f, 0, 0});
    boxes[4]->SetPropertyBlock(block);
    // This box lies beyond the view's edge at 5 and has a mesh of its own, so drawing it would
    // cost a second call.
    AddBox(material, {7, 0, 0})->SetMesh(Mesh::FromData(Mesh::Cube()->Data()));

    screen.Render();
    RunFrames(2);
    EXPECT_EQ(screen.Graphics().DrawCalls(), 1);
    EXPECT_THAT(At({0, 0, 0}), Looks({0.5f, 1, 0}));
    EXPECT_THAT(At({1, 0, 0}), Looks(Color::Red));
}

TEST_F(Drawing, TheSunLightsWhatItReachesAndTheSkyTheRest)
{
    camera->GetTransform().SetLocalPose({0, 10, 0}, FromEuler({90, 0, 0}), Vec3(1));
    const auto lighting = Spawn<Lighting>();
    // The light falls at 45 degrees, so a shadow lands as far along x as its caster is high: from
    // (0, 3, 0) to x = 3, and from (-22, 19, 0) to x = -3. Those points keep just the light of the
    // sky.
    lighting->GetTransform().SetForward({1, -1, 0});
    lighting->skyColor = {0, 0.5f, 0};
    lighting->sunColor = Color::Red;
    const auto lamp = Asset::Create<Material>();
    lamp->glow = Color::Blue;
    lighting->glow = 0.5f;

    AddBox({}, {0, -0.5f, 0}, {40, 1, 40});
    const auto caster = AddBox(lamp, {0, 3, 0}, {2, 0.1f, 2});
    AddBox({}, {-22, 19, 0}, {2, 0.1f, 2});
    screen.Render();

    const Color sunlit = At({0, 0, 3});
    EXPECT_GT(sunlit.r, 0.6f);
    EXPECT_THAT(At({3, 0, 0}), Looks(lighting->skyColor));
    EXPECT_THAT(At({-3, 0, 0}), Looks(lighting->skyColor)) << "what is out of view casts its shadow into it";
    // Sunlight gives the red, the sky the green, and the material's blue glow is halved by the
    // lighting's.
    EXPECT_THAT(At({0, 3, 0}), Looks({sunlit.r, 0.5f, 0.5f})) << "nothing shadows itself";

    caster->SetCastsShadows(false);
    screen.Render();
    EXPECT_THAT(At({3, 0, 0}), Looks(sunlit));
}

TEST_F(Drawing, AMirroredMeshShowsItsOutsideLitAsBefore)
{
    Spawn<Lighting>();
    AddBox({}, {-2, 0, 0});
    AddBox({}, {2, 0, 0}, {-2, 2, 2});
    // Sits inside the mirrored box. A negative scale reverses the winding of triangles, so culling
    // the wrong side would open the box and show this red.
    AddBox(Unlit(Color::Red), {2, 0, 0}, Vec3(1));
    screen.Render();
    EXPECT_THAT(At({2, 0, 0}), Looks(At({-2, 0, 0})));

    camera->SetViewMatrix(Compose({}, Quat(), {-1, 1, 1}) * camera->ViewMatrix());
    screen.Render();
    EXPECT_THAT(At({2, 0, 0}), Looks(At({-2, 0, 0})));
}

TEST_F(Drawing, SkinnedMeshesFollowTheirOwnBonesByTheirWeights)
{
    // Enough bones in all to fill more than one row of the device's store.
    constexpr std::uint8_t LastBone = Mesh::MaxBones - 1;
    constexpr int Copies = 9;

    // The first and last weights both belong to the raised bone, so a figure rises by 4 * (x + w):
    // 4, 2 and 1 units. Blue at y = 0 shows that no part stayed behind.
    for (const Vec4& weights : {Vec4(1, 0, 0, 0), Vec4(0.5f, 0.5f, 0, 0), Vec4(0, 0.25f, 0.5f, 0.25f)}) {
        MeshData data = Mesh::Cube()->Data();
        data.skin.assign(data.positions.size(), {{LastBone, 0, 1, LastBone}, weights});
        data.bindPoses.resize(Mesh::MaxBones);
        const auto mesh = Mesh::FromData(data);

        const auto root = SceneObject::Create("Figures");
        for (int i = 0; i < Copies; ++i) {
            const auto figure =
                SceneObject::Create("Figure", root->GetTransform())->AddComponent<SkinnedMeshRenderer>();
            figure->GetTransform().SetPosition({i - 4, 0, 0});
            std::vector<Ref<Transform>> bones(Mesh::MaxBones, figure->GetTransform());
            bones.back() = SceneObject::Create("Raised", figure->GetTransform())->GetTransform();
            bones.back()->SetLocalPosition({0, 4, 0});
            figure->SetMesh(mesh);
            figure->SetBones(bones);
            figure->SetMaterial(Unlit(Color::Red));
        }
        screen.Render();

        for (int i = 0; i < Copies; ++i) {
            EXPECT_THAT(At({i - 4, 4 * (weights.x + weights.w), 0}), Looks(Color::Red));
            EXPECT_THAT(At({i - 4, 0, 0}), Looks(Color::Blue));
        }
        // Clears the view, so the next round's blue checks do not meet these figures.
        root->SetActive(false);
    }
}

TEST_F(Drawing, AnOutlineIsAnUnbrokenRimThatNearerThingsHide)
{
    const auto outline = Spawn<OutlineRenderer>();
    outline->sources = {AddBox(Unlit(Color::Red), {})};
    outline->width = 0.5f;
    AddBox(Unlit(Color::Green), {-2, 0, -4});
    screen.Render();

    // The box ends at 1 and the rim at 1.5. The point (1.15, 1.15) checks that the rim does not
    // break at corners, and the green box in front covers it on the left.
    EXPECT_THAT(At({0.9f, 0, 0}), Looks(Color::Red));
    EXPECT_THAT(At({1.15f, 0, 0}), Looks(Color::White));
    EXPECT_THAT(At({1.15f, 1.15f, 0}), Looks(Color::White));
    EXPECT_THAT(At({1.6f, 0, 0}), Looks(Color::Blue));
    EXPECT_THAT(At({-1.15f, 0, 0}), Looks(Color::Green));
}

TEST_F(Drawing, AnOverlayCameraDrawsItsLayersOverTheBaseCamerasWhateverTheDepth)
{
    AddBox(Unlit(Color::Red), {}, Vec3(4));
    // Far behind the red box, so it can show only if the overlay ignores the depth left by the
    // base camera.
    AddBox(Unlit(Color::Green), {0, 0, 20})->GetSceneObject().SetLayer(5);
    const auto overlay = AddCamera();
    overlay->renderType = CameraRenderType::Overlay;
    overlay->cullingMask = 1 << 5;
    camera->cullingMask = 1;
    camera->stack = {overlay};
    screen.Render();
    EXPECT_THAT(At({0, 0, 0}), Looks(Color::Green));
    EXPECT_THAT(At({1.5f, 0, 0}), Looks(Color::Red));

    overlay->SetEnabled(false);
    screen.Render();
    EXPECT_THAT(At({0, 0, 0}), Looks(Color::Red));
}

TEST_F(Drawing, DrawablesGoByOrderThenDistanceAndMeshesHideThoseThatTestDepth)
{
    // In the first two pairs red is nearer and added first, so neither creation nor distance alone
    // explains both results: distance puts red on top at x = -3, while a higher sorting order
    // lifts the farther green at x = 0.
    AddSquare(Color::Red, {-3, 3, 0});
    AddSquare(Color::Green, {-3, 3, 1});
    AddSquare(Color::Red, {0, 3, 0});
    AddSquare(Color::Green, {0, 3, 1})->SetSortingOrder(1);
    AddSquare(Color::Red.WithAlpha(0.5f), {3, 3, 0}, {.blend = BlendMode::Additive});
    AddBox(Unlit(Color::White), {}, {10, 2, 1});
    AddSquare(Color::Red, {-3, 0, 5});
    AddSquare(Color::Red, {3, 0, 5}, {.depthTest = false});
    screen.Render();

    EXPECT_THAT(At({-3, 3, 0}), Looks(Color::Red));
    EXPECT_THAT(At({0, 3, 0}), Looks(Color::Green));
    EXPECT_THAT(At({3, 3, 0}), Looks({0.5f, 0, 1}));
    EXPECT_THAT(At({-3, 0, 0}), Looks(Color::White));
    EXPECT_THAT(At({3, 0, 0}), Looks(Color::Red));
}

TEST_F(Drawing, AnOverlayIsClippedShowsItsTexturesChangesAndSurvivesAFaultyNeighbour)
{
    Image image(1, 2, Color::Red);
    image.SetPixel(0, 1, Color::Green.WithAlpha(0));
    const auto texture = Texture::FromImage(image);
    // As an overlay the square is measured in pixels and covers 0 to 200. The clip starts at -50
    // and is 150 wide, so pixel 99 is the last one drawn.
    AddSquare(Color::White, {100, 100, 0}, {.texture = texture, .clip = Rect{-50, 0, 150, 500}}, 200)->isOverlay = true;
    screen.Render();
    EXPECT_THAT(screen.Pixel(99, 10), Looks(Color::Red));
    EXPECT_THAT(screen.Pixel(100, 10), Looks(Color::Blue));
    // Halfway between the opaque red texel and the clear green one, colour has to be weighted by
    // alpha: half red over half blue, with no green.
    EXPECT_THAT(screen.Pixel(50, 100), Looks({0.5f, 0, 0.5f})) << "a clear texel lends no colour to its neighbours";

    texture->SetImage(Image(1, 1, Color::Green));
    // Throws just once, so a single log entry is expected, and the overlay still has to be drawn
    // in the same render.
    Spawn<Sketch>()->draw = [isFirst = true](DrawList&) mutable {
        if (std::exchange(isFirst, false))
            throw std::runtime_error("smudged");
    };
    ExpectLog("smudged", LogType::Exception);
    screen.Render();
    EXPECT_THAT(screen.Pixel(99, 10), Looks(Color::Green));
}

TEST_F(Drawing, ADistanceFieldHasACrispFaceAndOutline)
{
    // Across the middle half of the screen, the field rises from 0 to 1.
    Image ramp(2, 1, Color::Black);
    ramp.SetPixel(1, 0, Color::White);
    const auto field = Texture::FromImage(ramp);
    // The field at pixel x is (x - 50) / 100. The face begins at 0.5, pixel 100, and the outline
    // at 0.3, pixel 80; the checks stand two pixels to either side of each edge.
    Spawn<Sketch>()->draw = [&](DrawList& list) {
        const auto corner = [](Vec2 uv) {
            return DrawVertex{{uv * 10.0f - 5.0f, 0}, uv, Color::Red, Color::Green, 0.5f, 0.3f};
        };
        list.SetState({.texture = field, .isDistanceField = true});
        list.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
    };
    screen.Render();

    for (const auto& [x, color] :
         {std::pair{78, Color::Blue}, {82, Color::Green}, {98, Color::Green}, {102, Color::Red}})
        EXPECT_THAT(screen.Pixel(x, 100), Looks(color)) << x;
}

TEST_F(Drawing, ACameraDrawsIntoATextureThatCanBeReadAndShown)
{
    const auto photographer = AddCamera();
    photographer->target = RenderTexture::Create({20, 10});
    photographer->background = Color::Green.WithAlpha(0.5f);
    // Disabled, it draws only when Render is called on it, so the target is still clear at the
    // first read.
    photographer->SetEnabled(false);
    EXPECT_EQ(photographer->target->ReadImage().Pixel(0, 0), Color::Clear);

    const auto box = AddBox(Unlit(Color::Red), {0, 3, 0}, Vec3(4));
    photographer->Render();
    const Image photo = photographer->target->ReadImage();
    // The target shows 20 by 10 units, one to a pixel. The box spans y from 1 to 5, which is rows
    // 6 to 9 counted from the bottom.
    EXPECT_THAT(photo.Pixel(10, 8), Looks(Color::Red));
    EXPECT_THAT(photo.Pixel(10, 2), Looks(photographer->background));

    box->SetEnabled(false);
    AddSquare(Color::White, {}, {.texture = photographer->target}, 10);
    screen.Render();
    EXPECT_THAT(At({0, 3, 0}), Looks(Color::Red));
    // The texture keeps the background's alpha, so half green mixes with the blue of the screen.
    EXPECT_THAT(At({0, -3, 0}), Looks({0, 0.5f, 0.5f}));
}

TEST_F(Drawing, TheScreenSitsAtItsOriginInTheWindowAtAnySize)
{
    AddBox({}, {0, 0, 0}, Vec3(0.01f));
    for (const Vec2Int& size : {Vec2Int(100, 200), Vec2Int(1, 1)}) {
        Screen::SetMetrics({.size = size});
        screen.Graphics().SetScreenOrigin({50, 0});
        EXPECT_EQ(screen.Render().Size(), size);

        const Image window = screen.ReadWindow();
        EXPECT_THAT(window.Pixel(50, 0), Looks(Color::Blue));
        EXPECT_THAT(window.Pixel(49 + size.x, size.y - 1), Looks(Color::Blue));
        EXPECT_LT(window.Pixel(49, 0).b, 0.2f);
        EXPECT_EQ(window.Pixel(50 + size.x, 0), window.Pixel(49, 0));
    }

    screen.Graphics().SetVisible(false);
    // The box is still in the scene, so a count of 0 means that hidden graphics skip their
    // drawing.
    RunFrames(2);
    EXPECT_EQ(screen.Graphics().DrawCalls(), 0);
}

TEST_F(Drawing, APointLightTintsWhatIsInRangeWhileTheSceneGlowsHoweverManyOthersThereAre)
{
    const auto addLight = [](Vec3 position) {
        const auto light = Spawn<PointLight>();
        light->color = Color::Red;
        light->range = 3;
        light->GetTransform().SetPosition(position);
    };
    const auto lighting = Spawn<Lighting>();
    lighting->sunIntensity = 0;
    lighting->skyColor = lighting->groundColor = Color::Green;
    const Vec3 near{0, 0, 0}, far{-4, 0, 0};
    AddBox({}, near, Vec3(0.4f));
    AddBox({}, far, Vec3(0.4f));
    // Fills the limit with lights whose range of 3 reaches neither box. The one that matters is
    // added last, so taking lights in order of creation would lose it.
    for (std::size_t i = 0; i < PointLight::MaxInView; ++i)
        addLight({4, 4, 0});
    addLight({0, 0, -0.8f});

    screen.Render();
    EXPECT_GT(At(near).r, 0.9f);
    EXPECT_LT(At(near).g, 0.3f);
    EXPECT_THAT(At(far), Looks(Color::Green));

    // The scene's glow also scales point lights, so at 0 the red tint is gone.
    lighting->glow = 0;
    screen.Render();
    EXPECT_THAT(At(near), Looks(Color::Green));
}

TEST_F(Drawing, ShadowEdgesStayWhereTheyAreWhileTheCameraMoves)
{
    constexpr float OnePixel = 0.05f;
    camera->GetTransform().SetLocalPose({0, 10, 0}, FromEuler({90, 0, 0}), Vec3(1));
    AddBox({}, {0, -0.5f, 0}, {100, 1, 100});
    AddBox({}, {0, 1, 0});
    // Kept as a copy, so the second render cannot change it.
    const Image before = screen.Render();
    camera->GetTransform().SetPosition({OnePixel, 10, 0});
    const Image& after = screen.Render();

    // Moving the camera right by a pixel shifts the picture left by one, so pixel x must match the
    // old x + 1. Shadow edges that crawled with the camera would differ there.
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 150; ++x)
            ASSERT_THAT(after.Pixel(x, y), IsNear(before.Pixel(x + 1, y), 0.01f)) << x << ", " << y;
    }
}

TEST_F(Drawing, AFaultyShaderIsReportedInOneLineThatNamesIt)
{
    // Replaces the shader after the fixture's screen was made, so the fault meets only the
    // GlGraphics constructed below.
    WriteContent("Shaders/Drawable.frag", "void main() { nonsense }");
    EXPECT_THAT([] { GlGraphics(); },
                testing::ThrowsMessage<std::runtime_error>(testing::AllOf(testing::HasSubstr("Shaders/Drawable.frag"),
                                                                          testing::Not(testing::HasSubstr("\n")))));
}
