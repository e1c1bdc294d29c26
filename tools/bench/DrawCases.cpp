/*
 * Measures drawing a lit block of characters into an offscreen window, and fails if too few draw
 * calls were made.
 */
#include "Bench.h"

#include "Engine/Backend/Gl/GlGraphics.h"
#include "Engine/Backend/Window.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Lights/Lighting.h"

namespace {

constexpr int Columns = 10;
constexpr float Spacing = 1.3f;

void AddCameraAndSun()
{
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 15;
    camera->farClip = 60;
    // The view axis meets the ground at the origin: tilted by 55 degrees from 24.6 up, it runs
    // 24.6 / tan 55, about 17.2, forward. That point is 30 units away, half of farClip.
    camera->GetTransform().SetLocalPosition({0, 24.6f, -17.2f});
    camera->GetTransform().Rotate({55, 0, 0});
    SceneObject::Create("Sun")->AddComponent<Lighting>()->GetTransform().Rotate({50, 40, 0});
}

void AddWalkers(int count)
{
    const auto walker = Resources::Require<SceneObject>("Models/Characters/Walker");
    // For 200 walkers the middle is (4.5, 9.5), so places run from (-5.85, -12.35) to (5.85,
    // 12.35). Only full rows come out centred, since count / Columns drops a remainder.
    const Vec2 middle = Vec2(Columns - 1, count / Columns - 1) / 2.0f;
    for (int i = 0; i < count; ++i) {
        const Vec2 place = (Vec2(i % Columns, i / Columns) - middle) * Spacing;
        Instantiate(walker)->GetTransform().SetLocalPosition({place.x, 0, place.y});
    }
}

/// Skinned characters, all in view, with shadows and smooth edges on a phone-sized screen.
void Draw(benchmark::State& state)
{
    Window::Open({.size = {540, 1170}, .isOffscreen = true});
    {
        GlGraphics graphics;
        BenchScene scene(state);
        AddCameraAndSun();
        AddWalkers(static_cast<int>(state.range(0)));
        scene.Measure([&] { graphics.Finish(); });
        state.counters["draw calls"] = graphics.DrawCalls();
        scene.Require(graphics.DrawCalls() >= 2, "The characters and their shadows were not drawn");
    }
    // The block above has by now destroyed the scene and then the graphics, while the window was
    // still open.
    Window::Close();
}

BENCHMARK(Draw)->Arg(200)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
