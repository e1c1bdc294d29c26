#pragma once

#include "Engine/Core/Math/Vector.h"

#include <span>

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left of the screen.
    Vec2 position;
    /// Its movement since the frame before.
    Vec2 delta;
};

/// The fingers on the screen, frame by frame.
///
/// A source (the window, a test, a scripted player) reports what happens whenever it likes, and the next frames
/// show it. No press or release is lost: a tap between two frames is a begin in one frame and an end in the next.
namespace Input {

/// This frame's touches, oldest first.
std::span<const Touch> Touches();

/// Where a finger or the mouse last was.
Vec2 PointerPosition();

void Press(int fingerId, Vec2 position);
/// For a finger that is not down, this only moves the pointer.
void Move(int fingerId, Vec2 position);
void Release(int fingerId, Vec2 position);
/// The system took the touch away.
void Cancel(int fingerId);

} // namespace Input
