#pragma once

#include "Engine/Scene/Scenes.h"

#include <filesystem>
#include <optional>

/// The places in a frame where an engine system works, in order. The hooks and routines run between them.
enum class FramePhase {
    Input,
    PointerEvents,
    Physics, ///< once in each fixed step, after the fixed hooks
    Tweens,  ///< after the start and update hooks, before the routines
    Navigation,
    Animation,
    Timelines,
    Particles,
    InverseKinematics, ///< after the late hooks
    VirtualCameras,
    Layout,
    Audio,
    Draw,
    Shutdown, ///< once, after the last object has been destroyed
};

/// Gives an engine system its turn: `const FrameSystem system(FramePhase::Tweens, &UpdateTweens);` in its .cpp file.
struct FrameSystem {
    FrameSystem(FramePhase phase, void (*update)());
};

enum class LoadPhase { CodeLoaded, BeforeFirstScene };

/// Runs a function at start-up: `const LoadHook hook(LoadPhase::CodeLoaded, &Register);` in a .cpp file.
/// Within a phase, lower orders come first.
struct LoadHook {
    LoadHook(LoadPhase phase, void (*run)(), int order = 0);
};

/// Runs the engine, the same with and without a window. Whoever owns the process calls `Start`, `Step` for each
/// frame and `Shutdown`.
class FrameLoop {
public:
    /// Runs the load hooks, loads the first scene, if one is named, and sends the first focus notice.
    /// False when the program has failed (`Application::Fail`): in a hook, or as the scene failed to load or to be
    /// created.
    static bool Start(const std::optional<SceneKey>& firstScene = {});

    /// One frame, `elapsed` real seconds after the one before. `present` is called as soon as it is drawn, so that a
    /// loading screen is seen during the load that ends its frame.
    static void Step(float elapsed, void (*present)() = nullptr);

    /// Tell the components, when the state changes.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);

    /// Sends the quit notice and destroys everything.
    static void Shutdown();
};
