#pragma once

#include "Engine/Core/Math/Vector.h"

namespace PlinkardTools::TouchInput {

/// How two fingers have spread and turned in this frame. Distances are pixels.
class PinchDetector {
public:
    static constexpr float pinchTurnRatio = 1.5707964f;
    static constexpr float minTurnAngle = 0.1f;
    static constexpr float pinchRatio = 1;
    static constexpr float minPinchDistance = 0.1f;
    static constexpr float panRatio = 1;
    static constexpr float minPanDistance = 0.1f;
    static constexpr float minSwipeDistance = 0.1f;

    /// Sets the four results below. A pair of them is 0 when its change is too small to be meant.
    static void CalculatePinch();

    /// Of the line from one to the other: degrees anticlockwise from the right, in [0, 360).
    static float Angle(Vec2 pos1, Vec2 pos2);

    static inline float turnAngleDelta = 0;
    static inline float turnAngle = 0;
    static inline float pinchDistanceDelta = 0;
    static inline float pinchDistance = 0;
};

} // namespace PlinkardTools::TouchInput
