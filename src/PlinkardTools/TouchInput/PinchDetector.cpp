/*
 * Compares the line between two fingers with where it was a frame ago, and publishes the change in
 * its length and angle as static results. It must run again in each frame, or the old results
 * stay.
 */
#include "PlinkardTools/TouchInput/PinchDetector.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Input/Input.h"

namespace PlinkardTools::TouchInput {

void PinchDetector::CalculatePinch()
{
    turnAngle = turnAngleDelta = pinchDistance = pinchDistanceDelta = 0;

    const auto touches = Input::Touches();
    if (touches.size() != 2 || (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved))
        return;

    const Vec2 first = touches[0].position;
    const Vec2 second = touches[1].position;
    // Taking the movement off gives the earlier place. Fingers now 100 apart that were 90 apart
    // have a spread of 10.
    const Vec2 firstBefore = first - touches[0].delta;
    const Vec2 secondBefore = second - touches[1].delta;

    const float spread = glm::distance(first, second) - glm::distance(firstBefore, secondBefore);
    if (std::abs(spread) > minPinchDistance) {
        pinchDistance = glm::distance(first, second);
        pinchDistanceDelta = spread * pinchRatio;
    }

    // Goes the short way round, so a turn from 359 to 1 degrees is 2, not -358.
    const float turn = Math::DeltaAngle(Angle(firstBefore, secondBefore), Angle(first, second));
    if (std::abs(turn) > minTurnAngle) {
        turnAngle = Angle(first, second);
        turnAngleDelta = turn * pinchTurnRatio;
    }
}

float PinchDetector::Angle(Vec2 pos1, Vec2 pos2)
{
    const Vec2 line = pos2 - pos1;
    return Math::Repeat(glm::degrees(std::atan2(line.y, line.x)), 360);
}

} // namespace PlinkardTools::TouchInput
