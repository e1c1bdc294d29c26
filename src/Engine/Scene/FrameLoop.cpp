/*
 * Drives the engine from start-up to shutdown and keeps the tables of functions to call.
 * Constructing a `FrameSystem` or `LoadHook` only adds a pointer to a table, which `Start`, `Step`
 * and `Shutdown` read later. The flags that tell the rest of the engine where it stands live in
 * `Application`, and the order of the calls in each method is what the hooks rely on.
 */
#include "Engine/Scene/FrameLoop.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Internal/AssetStore.h"
#include "Engine/Scene/Internal/Destruction.h"
#include "Engine/Scene/Internal/FrameHooks.h"
#include "Engine/Scene/Internal/Lifecycle.h"

#include <map>

namespace {

using Function = void (*)();

std::vector<Function>& SystemsOf(FramePhase phase)
{
    // A local static is made on first use, so that a global `FrameSystem` in another file may
    // register before this file's own globals exist. `Shutdown` must stay the last phase, as it
    // sets the size.
    static std::array<std::vector<Function>, static_cast<int>(FramePhase::Shutdown) + 1> systems;
    return systems[static_cast<int>(phase)];
}

std::multimap<std::pair<LoadPhase, int>, Function>& LoadHooks()
{
    // Sorted by phase, then by order, so that (CodeLoaded, 5) runs before (BeforeFirstScene, -1).
    // Equal keys keep the order in which they were added.
    static std::multimap<std::pair<LoadPhase, int>, Function> hooks;
    return hooks;
}

void Run(std::initializer_list<FramePhase> phases)
{
    for (const FramePhase phase : phases) {
        for (const Function update : SystemsOf(phase))
            Log::Guard(nullptr, update);
    }
}

} // namespace

FrameSystem::FrameSystem(FramePhase phase, void (*update)())
{
    SystemsOf(phase).push_back(update);
}

LoadHook::LoadHook(LoadPhase phase, void (*run)(), int order)
{
    LoadHooks().emplace(std::pair(phase, order), run);
}

bool FrameLoop::Start(const std::optional<SceneKey>& firstScene)
{
    Application::_isPlaying = true;
    Application::_failure.clear();
    Application::_mayWritePersistentData = true;
    Application::_isStarting = true;
    for (const auto& [when, hook] : LoadHooks())
        Log::Guard(nullptr, hook);
    // A hook that found the program unable to go on leaves no scene worth loading.
    if (!Application::Failure().empty())
        return false;
    if (firstScene) {
        std::string why;
        if (!Scenes::Load(*firstScene, LoadMode::Single, why))
            Application::Fail(why);
        // Its create hooks may have found it unable to start.
        if (!Application::Failure().empty())
            return false;
    }
    // Sent after the load, since a broadcast reaches only components that have been created.
    Lifecycle::NotifyFocus(Application::IsFocused());
    return true;
}

void FrameLoop::Step(float elapsed, void (*present)())
{
    using enum FramePhase;
    Application::_isPlaying = true;
    Time::BeginFrame(elapsed);
    Run({Input, PointerEvents});

    while (Time::TryBeginFixedStep()) {
        FrameHooks::Run(FrameHooks::Fixed);
        Run({Physics});
        ResumeRoutines(RoutinePoint::FixedStep);
    }

    // `Start` is what lists a component for the per-frame hooks, so a new one gets its first
    // update in this frame, but no fixed hook before it has started.
    FrameHooks::RunStarts();
    Lifecycle::EndStarts();
    Application::_isStarting = false;
    FrameHooks::Run(FrameHooks::Update);
    Run({Tweens});
    ResumeRoutines(RoutinePoint::Update);
    Run({Navigation, Animation, Timelines, Particles});
    FrameHooks::Run(FrameHooks::Late);
    Run({InverseKinematics, VirtualCameras, Layout, Audio, Draw});
    if (present)
        present();

    // Routines go before the flush, so that what they destroy is gone within this frame.
    ResumeRoutines(RoutinePoint::EndOfFrame);
    Destruction::Flush();
    Scenes::AdvanceOperations();
}

void FrameLoop::SetFocused(bool focused)
{
    if (std::exchange(Application::_isFocused, focused) != focused)
        Lifecycle::NotifyFocus(focused);
}

void FrameLoop::SetPaused(bool paused)
{
    if (std::exchange(Application::_isPaused, paused) != paused)
        Lifecycle::NotifyPause(paused);
}

void FrameLoop::Shutdown()
{
    Application::_isShuttingDown = true;
    Lifecycle::NotifyQuit();
    // Objects go before the assets that they may still use, and the systems shut down once both
    // are gone.
    Scenes::DestroyAll();
    Lifecycle::Delays().StopAll();
    AssetStore::FreeAll();
    Run({FramePhase::Shutdown});
    Application::_isPlaying = false;
    Application::_isStarting = false;
    Application::_isShuttingDown = false;
}
