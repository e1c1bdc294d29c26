/*
 * Carries the boot from the engine's load hook to the first step of the start sequence. The hook
 * resets the player context before a scene exists, OnStart completes it, and Initialise then works
 * through settings, event system, systems and modules in that order. The game must have set its
 * system loader before OnStart runs. The events, the module loader and the context are static, so
 * they belong to the program and not to one component.
 */
#include "PlinkardTools/Framework/Boot/Bootstrapper.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "PlinkardTools/Framework/Boot/EventSystemChecker.h"
#include "PlinkardTools/Framework/Boot/SplashScreen.h"
#include "PlinkardTools/Framework/Settings/FrameworkSettings.h"

namespace PlinkardFramework {

REGISTER_TYPE(Bootstrapper);

namespace {

// Lower orders start first, so a component that relies on a finished Initialise needs an order
// above -2000.
constexpr int BeforeTheSingletons = -2000;

const LoadHook loadHook(LoadPhase::BeforeFirstScene, &Bootstrapper::BeforeSceneLoad);

/// Only the start sequence ends the loading screen, so a boot that stops short of it fails the program rather than
/// leave the player waiting for ever.
void CannotBoot(std::string why)
{
    // Callers leave their own function after this call, so that no later boot step runs.
    Application::Fail(std::move(why));
}

} // namespace

Bootstrapper::PlayerContextInfo Bootstrapper::PlayerContext;

void Bootstrapper::Describe(TypeBuilder<Bootstrapper>& type)
{
    type.ExecutionOrder(BeforeTheSingletons);
}

void Bootstrapper::SetLoadSystems(Action action)
{
    // An empty action leaves the event without subscribers, which Initialise later treats as a
    // failed boot.
    SystemLoading.Clear();
    if (action)
        SystemLoading.Add(&Owner::Process(), std::move(action));
}

void Bootstrapper::SetBootSequence(BootSequence factory)
{
    BootSequenceRequested.Clear();
    if (factory)
        BootSequenceRequested.Add(&Owner::Process(), [make = std::move(factory)](Sequence& made) { made = make(); });
}

void Bootstrapper::BeforeSceneLoad()
{
    Log::Info("[FRAMEWORK] Initialise Framework...");
    PlayerContext = {};
    PlayerContext.FromStartScene = true;
}

void Bootstrapper::OnStart()
{
    // No scene existed yet when the context was recorded.
    if (!PlayerContext.StartingScene)
        PlayerContext.StartingScene = Scenes::Active();
    if (!PlayerContext.FromStartScene)
        return;
    // Set before Initialise, because the first steps can run inside that call and a step that
    // throws looks up Running() for its report.
    _running = *this;
    Initialise();
}

void Bootstrapper::Initialise(bool skipSplashScreen)
{
    if (!ApplySettings())
        return;
    EventSystemChecker::Check();

    if (!SystemLoading.HasSubscribers())
        return CannotBoot("You have not specified any system loading, use BootstrapperDefinition script");
    // Raised before the boot sequence is checked, so a system loader may still call
    // SetBootSequence.
    SystemLoading.Raise();

    if (!BootSequenceRequested.HasSubscribers())
        return CannotBoot("You have not specified any boot sequence, use BootstrapperDefinition script");
    const auto config = FrameworkSettings::GetBootstrapperSettings();
    if (!config) {
        return CannotBoot(fmt::format("Cannot boot: {}.asset.json has no BootstrapperSettings among its _modules",
                                      FrameworkSettings::ContentPath));
    }
    // The modules come after the systems and before the sequence is made, so the sequence's
    // factory can already find their objects.
    LoadModules(*config);
    StartSequence(skipSplashScreen);
}

void Bootstrapper::LoadModules(const BootstrapperSettings& config)
{
    // ModuleLoader has no destructor that removes its copies. Replacing it without this call would
    // leave the old objects in the scene with nothing that remembers them.
    UnloadModules();
    _moduleLoader.emplace(config.Modules()).LoadAll();
}

bool Bootstrapper::UnloadModules()
{
    if (!_moduleLoader)
        return false;
    _moduleLoader->UnloadAll();
    _moduleLoader.reset();
    return true;
}

bool Bootstrapper::ApplySettings()
{
    if (!FrameworkSettings::Instance()) {
        CannotBoot(fmt::format("Cannot boot without the asset {}.asset.json, which is in no content folder",
                               FrameworkSettings::ContentPath));
        return false;
    }
    Application::SetTargetFrameRate(FrameworkSettings::TargetFrameRate());
    Screen::SetSleepMode(FrameworkSettings::ScreenSleepMode());
    return true;
}

void Bootstrapper::StartSequence(bool skipSplashScreen)
{
    // Stays null if the factory returns nothing. When a splash is shown, its callback holds a copy
    // of this pointer, which keeps the sequence alive until Start can take over.
    Sequence sequence;
    BootSequenceRequested.Raise(sequence);
    if (!sequence)
        CannotBoot("The boot definition made no start sequence");
    else if (const auto splash = SplashScreen::Instance(); splash && !skipSplashScreen)
        splash->Show([sequence] { sequence->Start(); });
    else
        sequence->Start();
}

} // namespace PlinkardFramework
