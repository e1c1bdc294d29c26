#pragma once

#include "Engine/Core/Math/Vector.h"

namespace PlinkardTools::TouchInput {

/// The latest touch, seen as a swipe. Places and lengths are screen pixels.
struct SwipeInfo {
    enum class Direction { UP, RIGHT, DOWN, LEFT };

    void Start(int fingerId, Vec2 pos);
    /// Works out the angle, length and direction.
    void End(Vec2 pos);
    void Cancel();

    float Length() const { return glm::distance(start, end); }
    /// Degrees clockwise from up, in [0, 360).
    float Angle() const;

    int id = -1;
    Vec2 start;
    Vec2 end;
    float angle = 0;
    float length = 0;
    Direction direction = Direction::UP;
    bool started = false;
    bool ended = false;
    bool cancelled = false;
};

} // namespace PlinkardTools::TouchInput
