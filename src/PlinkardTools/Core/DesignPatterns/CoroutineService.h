#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"

namespace PlinkardTools::Core::DesignPatterns {

/// Runs routines for code that has no component. Its object is created on first use and survives scene loads, so an
/// action that touches anything shorter-lived is made with `Bind`.
class CoroutineService final : public Component {
public:
    static RoutineHandle Start(Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll();

    /// After that much scaled time. The action may be empty.
    static RoutineHandle Delay(float seconds, Action action);
    static RoutineHandle DelayOneFrame(Action action);

    /// Tests the condition at once and then every `dt` scaled seconds; 0 or less means the length of this frame.
    static RoutineHandle WaitForAndExecute(std::function<bool()> condition, Action action, float dt = 0);

    /// Ends the runner with all its routines. The next use makes a new one.
    static void DestroyInstance();

private:
    /// Empty only once it has gone with the application.
    static Ref<CoroutineService> Runner();
    static Ref<CoroutineService> RunnerOrError();

    void OnCreate() override;
    void OnApplicationQuit() override { _isQuitting = true; }

    static inline Ref<CoroutineService> _internalInstance;
    static inline bool _isQuitting = false;
};

} // namespace PlinkardTools::Core::DesignPatterns
