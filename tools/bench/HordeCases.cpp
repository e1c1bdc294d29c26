#include "Bench.h"
#include "Engine/Backend/Gl/GlGraphics.h"
#include "Engine/Backend/Window.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/FrameLoop.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

namespace {

/// Ten seconds, in which the horde is still closing in.
constexpr int MeasuredFrames = 600;
constexpr int DrawnFrames = 100;
constexpr int FramesPerShot = 30;
/// Nobody dies, so the count holds and no upgrade interrupts.
constexpr int EndlessHealth = 1'000'000;
/// The village by night, which costs the most to draw.
constexpr int LevelIndex = 4;

void RunSeconds(float seconds)
{
    for (float time = 0; time < seconds; time += BenchFrameTime)
        FrameLoop::Step(BenchFrameTime);
}

/// Leaves the player in the first arena of a real level, with the HUD up and no waves.
void EnterArena()
{
    if (!GameManager::Instance()) {
        Log::SetPrinting(false);
        Files::Write(Application::PersistentDataPath() / "player.save", R"({"TutorialCompleted": true})");
        Scenes::Load(0);
        RunSeconds(3);
    }
    GameManager::Instance()->Load(GameManager::Library()->Levels()->Items().at(LevelIndex), LevelIndex);
    RunSeconds(1);
    while (!Level::OnGoing() || !Level::GetPlayer()->Active.Value())
        FrameLoop::Step(BenchFrameTime);
    MobMaster::Instance()->Deactivate();
    Level::GetPlayer()->DebugAddHealth(EndlessHealth);
    RunSeconds(2);
}

/// In rows up and down the road, the nearest first.
void RaiseHorde(int count)
{
    const int columns = count > 50 ? 16 : 7;
    constexpr float Spacing = 1.2f;
    constexpr float Clearing = 5;

    const Vec3 centre = Level::GetPlayer()->GetTransform().Position();
    const auto walker = Resources::Require<MobData>("Mobs/Walker");
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const float across = (static_cast<float>(i % columns) - static_cast<float>(columns - 1) / 2) * Spacing;
        // The road is short behind the first arena, so only the first few rows take turns.
        const bool isBehind = row < 8 && row % 2 == 1;
        const float along = Clearing + static_cast<float>(row < 8 ? row / 2 : row - 4) * Spacing;
        const Ref<Mob> mob =
            MobMaster::Instance()->SpawnMob(walker, centre + Vec3(across, 0, isBehind ? -along : along));
        mob->SetMaxHealth(EndlessHealth);
        mob->Revive();
    }
    // Long enough to climb out of the ground in slow motion.
    RunSeconds(2.5f);
}

void Fight(benchmark::State& state, const Action& eachFrame)
{
    EnterArena();
    RaiseHorde(static_cast<int>(state.range(0)));

    int frame = 0;
    int shots = 0;
    struct Listener : Owner {
    } listener;
    Level::GetPlayer()->GetWeaponHandler().Shot.Add(&listener, [&] { ++shots; });
    BenchScene scene(state, BenchScene::Ending::Keep);
    scene.Measure([&] {
        if (++frame % FramesPerShot == 0) {
            Input::Press(0, Screen::Size() / 2.0f);
            Input::Release(0, Screen::Size() / 2.0f);
        }
        if (eachFrame)
            eachFrame();
    });
    scene.Require(shots > 0 && !Level::Paused(), "The player was not firing");
    scene.Require(std::ssize(MobMaster::Instance()->Mobs()) == state.range(0), "The horde did not last");
}

void Horde(benchmark::State& state)
{
    Fight(state, {});
}

/// The same frame, drawn at a phone's size.
void DrawHorde(benchmark::State& state)
{
    Window::Open({.size = {540, 1170}, .isOffscreen = true});
    {
        GlGraphics graphics;
        graphics.SetVisible(false);
        Fight(state, [&] {
            graphics.SetVisible(true);
            graphics.Finish();
        });
        state.counters["draw calls"] = graphics.DrawCalls();
    }
    Window::Close();
}

} // namespace

void RegisterHordeCases()
{
    benchmark::RegisterBenchmark("Horde", &Horde)->Arg(50)->Arg(200)->Arg(1000)->Iterations(MeasuredFrames);
    benchmark::RegisterBenchmark("DrawHorde", &DrawHorde)
        ->Arg(40)
        ->Iterations(DrawnFrames)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}
