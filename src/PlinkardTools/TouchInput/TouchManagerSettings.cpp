#include "PlinkardTools/TouchInput/TouchManagerSettings.h"

namespace PlinkardTools::TouchInput {

REGISTER_TYPE(TouchManagerSettings);

namespace {

/// Fingers that a phone follows at once. With none, no touch is ever taken and the game cannot be played.
constexpr Range FingerCounts{1, 10};
/// In pixels: longer than any screen is wide.
constexpr Range SwipeLengths{0, 10000};

} // namespace

void TouchManagerSettings::Describe(TypeBuilder<TouchManagerSettings>& type)
{
    type.Field("useRectZone", &TouchManagerSettings::useRectZone);
    type.Field("touchZoneInverse", &TouchManagerSettings::touchZoneInverse);
    type.Field("touchRectArea", &TouchManagerSettings::touchRectArea).With(Ranges::Fraction);
    type.Field("MaxSimultaneousTouch", &TouchManagerSettings::MaxSimultaneousTouch).With(FingerCounts);
    type.Field("overrideDoubleTouchMode", &TouchManagerSettings::overrideDoubleTouchMode);
    type.Field("useTwoFingerTouch", &TouchManagerSettings::useTwoFingerTouch);
    type.Field("useMoveType", &TouchManagerSettings::useMoveType);
    type.Field("moveTypeSensitivity", &TouchManagerSettings::moveTypeSensitivity).With(Ranges::Fraction);
    type.Field("useDragRestriction", &TouchManagerSettings::useDragRestriction);
    type.Field("dragTreshold", &TouchManagerSettings::dragTreshold).With(Ranges::Fraction);
    type.Field("TapTreshold", &TouchManagerSettings::TapTreshold).With(Ranges::Duration);
    type.Field("swipeMaxDuration", &TouchManagerSettings::swipeMaxDuration).With(Ranges::Duration);
    type.Field("swipeMinLength", &TouchManagerSettings::swipeMinLength).With(SwipeLengths);
}

} // namespace PlinkardTools::TouchInput
