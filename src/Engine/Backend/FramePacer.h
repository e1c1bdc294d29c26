#pragma once

#include <algorithm>
#include <chrono>

/// Says when each frame is due. It keeps to a grid, so that sleeping a little too long does not lower the rate, and
/// gives the grid up after a stall, so that no burst of frames follows one.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The time to sleep until, once a frame has been finished at `now`.
    Clock::time_point NextFrame(Clock::time_point now, int framesPerSecond)
    {
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, now);
        return _due;
    }

private:
    Clock::time_point _due;
};
