/*
 * Connects the shared touch manager's five events to the subclass's hooks on enabling, and
 * disconnects them on disabling.
 */
#include "PlinkardTools/TouchInput/BaseTouchInput.h"

#include "PlinkardTools/TouchInput/TouchInputHandler.h"

namespace PlinkardTools::TouchInput {

void BaseTouchInput::OnEnable()
{
    TouchManager& touches = TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Add(this, &BaseTouchInput::OnDown);
    touches.OnTouchUp.Add(this, &BaseTouchInput::OnUp);
    touches.OnTap.Add(this, &BaseTouchInput::OnTap);
    touches.OnTouchHeld.Add(this, &BaseTouchInput::OnHeld);
    touches.onSwipe.Add(this, &BaseTouchInput::OnSwipe);
}

// Has to mirror OnEnable: an event left out here would go on calling a disabled receiver, and
// would be added again when it is next enabled.
void BaseTouchInput::OnDisable()
{
    TouchManager& touches = TouchInputHandler::TOUCH_MANAGER();
    touches.OnTouchDown.Remove(this, &BaseTouchInput::OnDown);
    touches.OnTouchUp.Remove(this, &BaseTouchInput::OnUp);
    touches.OnTap.Remove(this, &BaseTouchInput::OnTap);
    touches.OnTouchHeld.Remove(this, &BaseTouchInput::OnHeld);
    touches.onSwipe.Remove(this, &BaseTouchInput::OnSwipe);
}

} // namespace PlinkardTools::TouchInput
