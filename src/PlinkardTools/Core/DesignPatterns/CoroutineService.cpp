/*
 * Lets static callers run routines on one shared component. Each start, delayed ones included,
 * passes through `Start`, which has the runner made on demand. When the runner has gone during
 * quit, the routine is dropped, and the caller gets an empty handle and a logged error.
 */
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Core/Helpers/Delayer.h"

namespace PlinkardTools::Core::DesignPatterns {

REGISTER_TYPE(CoroutineService);

RoutineHandle CoroutineService::Start(Routine routine)
{
    const auto runner = RunnerOrError();
    return runner ? runner->StartRoutine(std::move(routine)) : RoutineHandle();
}

void CoroutineService::Stop(RoutineHandle handle)
{
    if (RunnerOrError())
        handle.Stop();
}

// Takes `Runner` rather than `RunnerOrError`, so a call after the runner has gone at quit logs
// nothing.
void CoroutineService::StopAll()
{
    if (const auto runner = Runner())
        runner->StopAllRoutines();
}

RoutineHandle CoroutineService::Delay(float seconds, Action action)
{
    return Start(Helpers::Delayer::Delay(seconds, std::move(action)));
}

RoutineHandle CoroutineService::DelayOneFrame(Action action)
{
    return Start(Helpers::Delayer::DelayOneFrame(std::move(action)));
}

RoutineHandle CoroutineService::WaitForAndExecute(std::function<bool()> condition, Action action, float dt)
{
    return Start(Helpers::Delayer::WaitFor(std::move(condition), std::move(action), dt));
}

void CoroutineService::DestroyInstance()
{
    // Forgotten at once, so that a routine started later in this frame does not go with it.
    if (const auto runner = std::exchange(_internalInstance, {}))
        Destroy(runner->GetSceneObject());
}

Ref<CoroutineService> CoroutineService::Runner()
{
    // During quit an existing runner is still handed out, but a lost one isn't replaced, or a new
    // object would appear while the application shuts down.
    if (!_internalInstance && !_isQuitting)
        _internalInstance = SceneObject::Create("CoroutineService")->AddComponent<CoroutineService>();
    return _internalInstance;
}

Ref<CoroutineService> CoroutineService::RunnerOrError()
{
    const auto runner = Runner();
    if (!runner)
        Log::Error("Instance do not exists");
    return runner;
}

void CoroutineService::OnCreate()
{
    GetSceneObject().KeepAcrossLoads();
}

} // namespace PlinkardTools::Core::DesignPatterns
