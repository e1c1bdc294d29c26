/*
 * Drives the one shared touch manager while input is active, and lets the newest handler take over
 * from an earlier one. Activity can be switched at once or after a delay, and the latest request
 * replaces a pending one.
 */
#include "PlinkardTools/TouchInput/TouchInputHandler.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"

namespace PlinkardTools::TouchInput {

REGISTER_TYPE(TouchInputHandler);

void TouchInputHandler::Describe(TypeBuilder<TouchInputHandler>& type)
{
    type.Field("IsInputActive", &TouchInputHandler::IsInputActive);
    type.Field("Settings", &TouchInputHandler::Settings).With(Required{});
    type.Field("autoEnabledOnStart", &TouchInputHandler::autoEnabledOnStart);
}

TouchManager& TouchInputHandler::TOUCH_MANAGER()
{
    // Built once, at the first call, so a handler must have set INSTANCE by then.
    static TouchManager manager(INSTANCE->Settings);
    return manager;
}

void TouchInputHandler::SetCursorMode(CursorMode mode)
{
    if (USE_CURSOR_MODE)
        Screen::SetCursorLocked(mode == CursorMode::NAV3D);
}

void TouchInputHandler::SetActive(bool value)
{
    // A delayed change still waiting would otherwise overwrite this one later.
    _delayedActivation.Stop();
    IsInputActive = value;
}

void TouchInputHandler::SetActiveWithDelay(bool value, float delay)
{
    _delayedActivation.Stop();
    _delayedActivation = StartRoutine(SetActiveAfter(value, delay));
}

void TouchInputHandler::OnCreate()
{
    if (INSTANCE)
        Destroy(INSTANCE->GetSceneObject());
    INSTANCE = this;
    if (autoEnabledOnStart)
        SetActive(true);
}

void TouchInputHandler::OnUpdate()
{
    // A replaced handler lives to the end of the frame, and must not report the same touch again.
    if (IsInputActive && INSTANCE == this)
        TOUCH_MANAGER().UpdateTouch();
}

Routine TouchInputHandler::SetActiveAfter(bool value, float delay)
{
    co_await Seconds{delay};
    // Sets the flag directly, since SetActive would stop the very routine that is running here.
    IsInputActive = value;
}

} // namespace PlinkardTools::TouchInput
