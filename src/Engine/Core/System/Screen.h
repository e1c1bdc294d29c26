#pragma once

#include "Engine/Core/Math/Rect.h"

enum class SleepMode { SystemSetting, NeverSleep };

/// The surface that the game is shown on, in pixels from the bottom left. With no window it is a small phone's.
class Screen {
public:
    struct Metrics {
        Vec2Int size{540, 1170};
        /// The display's own resolution; zero when it is the same as `size`.
        Vec2Int nativeSize;
        /// 0 when unknown.
        float dpi = 0;
        /// What notches and rounded corners take from the left, bottom, right and top.
        Vec4 insets;
    };

    static int Width() { return _metrics.size.x; }
    static int Height() { return _metrics.size.y; }
    static Vec2 Size() { return _metrics.size; }
    static Vec2Int NativeSize() { return _metrics.nativeSize.x > 0 ? _metrics.nativeSize : _metrics.size; }
    static float Dpi() { return _metrics.dpi; }

    static Rect SafeArea()
    {
        const Vec4 insets = _metrics.insets;
        return Rect::FromCorners({insets.x, insets.y}, Size() - Vec2(insets.z, insets.w));
    }

    /// For the back end and for tests. The size is at least one pixel each way.
    static void SetMetrics(const Metrics& metrics);

    static SleepMode GetSleepMode() { return _sleepMode; }
    static void SetSleepMode(SleepMode mode) { _sleepMode = mode; }

    static bool IsCursorLocked() { return _isCursorLocked; }
    static void SetCursorLocked(bool locked) { _isCursorLocked = locked; }

private:
    static Metrics _metrics;
    static inline SleepMode _sleepMode = SleepMode::SystemSetting;
    static inline bool _isCursorLocked = false;
};
