#include "_Game/Boot/StartWatch.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Engine.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/FrameLoop.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Framework/Boot/Bootstrapper.h"
#include "_Game/Levels/GameManager.h"

namespace StartWatch {

namespace {

using PlinkardFramework::Bootstrapper;
using PlinkardTools::Core::DesignPatterns::CoroutineService;

/// The game's first scene, once it has loaded.
std::string bootFile;
RoutineHandle watch;
bool hasArrived = false;

/// Who was to bring it up, and what did not come: the game manager, or else the boot scene that lacks what starts it.
std::string WhyNothingCameUp(const std::string& what)
{
    if (const auto manager = GameManager::Instance()) {
        if (what.empty())
            return fmt::format("{}: the GameManager had started neither the hub nor a level {} s after the start",
                               manager->ContentFile(), StartSeconds);
        return fmt::format("{}: {} had not come up {} s after the GameManager started it", manager->ContentFile(), what,
                           StartSeconds);
    }
    const char* missing = FindComponents<Bootstrapper>(Inactive::Include).empty() ? "Bootstrapper" : "GameManager";
    return fmt::format("{}: neither the hub nor a level had come up {} s after the start, since it holds no {}",
                       bootFile, StartSeconds, missing);
}

Routine Watch(std::string what)
{
    const double deadline = Time::UnscaledNow() + StartSeconds;
    while (!hasArrived && Application::Failure().empty()) {
        if (Time::UnscaledNow() >= deadline) {
            Application::Fail(WhyNothingCameUp(what));
            co_return;
        }
        co_await NextFrame{};
    }
}

void Begin(std::string what)
{
    watch.Stop();
    hasArrived = false;
    watch = CoroutineService::Start(Watch(std::move(what)));
}

void OnSceneLoaded(Scene& scene, LoadMode mode)
{
    // The game's own start, and only once: a later single load of the first scene would be a restart by hand.
    if (mode != LoadMode::Single || scene.BuildIndex() != 0 || !bootFile.empty())
        return;
    bootFile = scene.Path() + ContentFiles::SceneExtension;
    Begin({});
}

void Listen()
{
    Scenes::Loaded.Remove(&OnSceneLoaded);
    Scenes::Loaded.Add(&OnSceneLoaded);
}

const LoadHook listening(LoadPhase::CodeLoaded, &Listen);

} // namespace

void Expect(std::string what)
{
    Begin(std::move(what));
}

void Arrive()
{
    hasArrived = true;
}

} // namespace StartWatch
