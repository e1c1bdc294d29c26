#pragma once

#include "Engine/Scene/Component.h"
#include "PlinkardTools/TouchInput/TouchManager.h"

namespace PlinkardTools::TouchInput {

/// The switch for touch input: while it is on, the shared manager reads the touches once a frame. The newest handler
/// replaces the one before.
class TouchInputHandler : public Component {
public:
    enum class CursorMode { NAV3D, MENU };

    static inline Ref<TouchInputHandler> INSTANCE;
    /// Without it `SetCursorMode` does nothing.
    static inline bool USE_CURSOR_MODE = false;

    static void Describe(TypeBuilder<TouchInputHandler>& type);

    /// Made on first use, with the settings of the handler that exists then, and kept for the rest of the run.
    static TouchManager& TOUCH_MANAGER();

    static void SetCursorMode(CursorMode mode);

    virtual void Initialise() { SetActive(true); }
    virtual void ResetControls() {}

    /// Each of these cancels a delayed change that is pending.
    void SetActive(bool value);
    void SetActiveWithDelay(bool value, float delay);

    bool PlayerControllerReady() const { return true; }

    bool IsInputActive = false;
    Ref<TouchManagerSettings> Settings;
    bool autoEnabledOnStart = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Routine SetActiveAfter(bool value, float delay);

    RoutineHandle _delayedActivation;
};

} // namespace PlinkardTools::TouchInput
