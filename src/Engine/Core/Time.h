#pragma once

#include <cstdint>

/// The frame clock, in seconds. Everything here advances only with the frames, so a replayed run sees the same times.
class Time {
public:
    /// The longest delta of one frame, so that a stall never teleports anything.
    static constexpr float MaxDelta = 0.1f;
    static constexpr float FixedDelta = 0.02f;

    /// This frame's length times the scale; `FixedDelta` inside a fixed step.
    static float Delta() { return _isInFixedStep ? FixedDelta : _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }

    /// Time since the start, at the beginning of this frame's hooks.
    static double Now() { return _now; }
    static double UnscaledNow() { return _unscaledNow; }

    /// 0 before the first frame.
    static std::int64_t FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    /// Takes effect with the next frame. Held within 0 and 100.
    static void SetScale(float scale);

private:
    friend class FrameLoop;

    static void BeginFrame(float elapsed);
    static bool TryBeginFixedStep();

    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _scale = 1;
    static inline double _now = 0;
    static inline double _unscaledNow = 0;
    static inline std::int64_t _frameCount = 0;
    static inline std::int64_t _fixedStepCount = 0;
    static inline bool _isInFixedStep = false;
};
