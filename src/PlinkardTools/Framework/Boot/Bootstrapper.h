#pragma once

#include "Engine/Scene/Scene.h"
#include "PlinkardTools/Framework/Boot/ModuleLoader.h"
#include "PlinkardTools/Framework/FrameworkSequence.h"

#include <optional>

namespace PlinkardFramework {

/// Turns the engine's start-up into the game's start sequence. It stands in the first scene and starts before every
/// other component, so that their start hooks find the saves loaded.
///
/// It does not know the game, which hands it a system loader and a start sequence from a `CodeLoaded` load hook.
class Bootstrapper final : public Component {
public:
    using Sequence = std::shared_ptr<FrameworkSequence>;
    using BootSequence = std::function<Sequence()>;

    struct PlayerContextInfo {
        /// The engine has no editor to run in.
        bool IsEditor = false;
        bool FromStartScene = false;
        Ref<Scene> StartingScene;
    };

    static void Describe(TypeBuilder<Bootstrapper>& type);

    /// Each replaces all the subscribers of its event below.
    static void SetLoadSystems(Action action);
    static void SetBootSequence(BootSequence factory);

    /// The load hook: records the player context.
    static void BeforeSceneLoad();

    /// Applies the settings, loads the systems and the modules, and starts the start sequence, after the splash if
    /// there is one. It stops at the first piece that is missing, and fails the program (`Application::Fail`).
    static void Initialise(bool skipSplashScreen = false);

    /// In place of those loaded before.
    static void LoadModules(const BootstrapperSettings& config);
    /// False when none were loaded.
    static bool UnloadModules();

    static PlayerContextInfo PlayerContext;
    /// The one that started the start sequence, in the boot scene, whose objects the sequence's steps use; none
    /// before it starts or once it is gone.
    static Ref<Bootstrapper> Running() { return _running; }

    static inline Event<> SystemLoading;
    /// A subscriber puts the start sequence into the argument; the last one's counts.
    static inline Event<Sequence&> BootSequenceRequested;

private:
    void OnStart() override;

    static bool ApplySettings();
    static void StartSequence(bool skipSplashScreen);

    static inline std::optional<ModuleLoader> _moduleLoader;
    static inline Ref<Bootstrapper> _running;
};

} // namespace PlinkardFramework
