/*
 * Records where a touch starts and ends, and sorts the way between them into four directions.
 */
#include "PlinkardTools/TouchInput/SwipeInfo.h"

#include "Engine/Core/Math/Math.h"

namespace PlinkardTools::TouchInput {

void SwipeInfo::Start(int fingerId, Vec2 pos)
{
    id = fingerId;
    start = pos;
    started = true;
    ended = cancelled = false;
}

void SwipeInfo::End(Vec2 pos)
{
    started = false;
    ended = true;
    end = pos;
    angle = Angle();
    length = Length();
    // Each direction owns the quarter turn around it, from its anticlockwise edge on.
    direction = static_cast<Direction>(Math::FloorToInt((angle + 45) / 90) % 4);
}

void SwipeInfo::Cancel()
{
    started = ended = false;
    cancelled = true;
    start = end = {};
    angle = 0;
}

float SwipeInfo::Angle() const
{
    // With x given before y, 0 is up and angles grow clockwise.
    const Vec2 way = Normalized(end - start);
    return Math::Repeat(glm::degrees(std::atan2(way.x, way.y)), 360);
}

} // namespace PlinkardTools::TouchInput
