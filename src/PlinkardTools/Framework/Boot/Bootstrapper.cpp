#include "PlinkardTools/Framework/Boot/Bootstrapper.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Scene/FrameLoop.h"
#include "PlinkardTools/Framework/Boot/EventSystemChecker.h"
#include "PlinkardTools/Framework/Boot/SplashScreen.h"
#include "PlinkardTools/Framework/Settings/FrameworkSettings.h"

namespace PlinkardFramework {

REGISTER_TYPE(Bootstrapper);

namespace {

constexpr int BeforeTheSingletons = -2000;

const LoadHook loadHook(LoadPhase::BeforeFirstScene, &Bootstrapper::BeforeSceneLoad);

} // namespace

Bootstrapper::PlayerContextInfo Bootstrapper::PlayerContext;

void Bootstrapper::Describe(TypeBuilder<Bootstrapper>& type)
{
    type.ExecutionOrder(BeforeTheSingletons);
}

void Bootstrapper::SetLoadSystems(Action action)
{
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
    if (PlayerContext.FromStartScene)
        Initialise();
}

void Bootstrapper::Initialise(bool skipSplashScreen)
{
    if (!ApplySettings())
        return;
    EventSystemChecker::Check();

    if (!SystemLoading.HasSubscribers()) {
        Log::Error("You have not specified any system loading, use BootstrapperDefinition script");
        return;
    }
    SystemLoading.Raise();

    if (!BootSequenceRequested.HasSubscribers()) {
        Log::Error("You have not specified any boot sequence, use BootstrapperDefinition script");
        return;
    }
    if (const auto config = FrameworkSettings::GetBootstrapperSettings()) {
        LoadModules(*config);
        StartSequence(skipSplashScreen);
    }
}

void Bootstrapper::LoadModules(const BootstrapperSettings& config)
{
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
        Log::Error("[FRAMEWORK] Cannot boot without the asset {}", FrameworkSettings::ContentPath);
        return false;
    }
    Application::SetTargetFrameRate(FrameworkSettings::TargetFrameRate());
    Screen::SetSleepMode(FrameworkSettings::ScreenSleepMode());
    return true;
}

void Bootstrapper::StartSequence(bool skipSplashScreen)
{
    Sequence sequence;
    BootSequenceRequested.Raise(sequence);
    if (!sequence)
        Log::Error("[FRAMEWORK] The boot definition made no start sequence");
    else if (const auto splash = SplashScreen::Instance(); splash && !skipSplashScreen)
        splash->Show([sequence] { sequence->Start(); });
    else
        sequence->Start();
}

} // namespace PlinkardFramework
