#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Asset.h"

namespace PlinkardTools::TouchInput {

/// Which touches are taken, and what counts as a tap, a drag or a swipe.
class TouchManagerSettings final : public Asset {
public:
    static void Describe(TypeBuilder<TouchManagerSettings>& type);

    /// Only touches inside the zone are taken, or only those outside when it is inverse.
    bool useRectZone = true;
    bool touchZoneInverse = false;
    /// In fractions of the screen.
    Rect touchRectArea{0, 0, 1, 1};

    /// Fingers whose id is this or more are ignored.
    int MaxSimultaneousTouch = 1;
    /// Treats several fingers as so many single touches. Pinch and turn need it off.
    bool overrideDoubleTouchMode = true;
    bool useTwoFingerTouch = false;

    /// Reports the direction of each touch's first quick movement.
    bool useMoveType = false;
    float moveTypeSensitivity = 0.5f;

    /// Tells a release after a drag from one without.
    bool useDragRestriction = false;
    /// In fractions of the screen.
    float dragTreshold = 0.1f;

    /// In seconds.
    float TapTreshold = 0.1f;
    float swipeMaxDuration = 1;
    /// In pixels.
    float swipeMinLength = 500;
};

} // namespace PlinkardTools::TouchInput
