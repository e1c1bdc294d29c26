#include "PlinkardTools/TouchInput/TouchManagerSettings.h"

namespace PlinkardTools::TouchInput {

REGISTER_TYPE(TouchManagerSettings);

void TouchManagerSettings::Describe(TypeBuilder<TouchManagerSettings>& type)
{
    type.Field("useRectZone", &TouchManagerSettings::useRectZone);
    type.Field("touchZoneInverse", &TouchManagerSettings::touchZoneInverse);
    type.Field("touchRectArea", &TouchManagerSettings::touchRectArea);
    type.Field("MaxSimultaneousTouch", &TouchManagerSettings::MaxSimultaneousTouch);
    type.Field("overrideDoubleTouchMode", &TouchManagerSettings::overrideDoubleTouchMode);
    type.Field("useTwoFingerTouch", &TouchManagerSettings::useTwoFingerTouch);
    type.Field("useMoveType", &TouchManagerSettings::useMoveType);
    type.Field("moveTypeSensitivity", &TouchManagerSettings::moveTypeSensitivity);
    type.Field("useDragRestriction", &TouchManagerSettings::useDragRestriction);
    type.Field("dragTreshold", &TouchManagerSettings::dragTreshold);
    type.Field("TapTreshold", &TouchManagerSettings::TapTreshold);
    type.Field("swipeMaxDuration", &TouchManagerSettings::swipeMaxDuration);
    type.Field("swipeMinLength", &TouchManagerSettings::swipeMinLength);
}

} // namespace PlinkardTools::TouchInput
