#pragma once

#include "Engine/Core/Math/Vector.h"

namespace PlinkardTools::TouchInput {

/// A finger that is down. Places are screen pixels.
struct FingerTouch {
    Vec2 delta() const { return current - previous; }
    Vec2 diff() const { return current - start; }

    int id = 0;
    Vec2 current;
    Vec2 previous;
    Vec2 start;
    /// Scaled seconds.
    float holdDuration = 0;
    bool isOverUI = false;
};

} // namespace PlinkardTools::TouchInput
