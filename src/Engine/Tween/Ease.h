#pragma once

/// How a tween's progress runs over its time. "In" starts slowly, "out" ends slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// Overshoots by a tenth in the back eases.
inline constexpr float DefaultEaseAmplitude = 1.70158f;

/// Exactly 0 and 1 at the ends. `amplitude` is how far the back and elastic eases swing past them.
float Eased(Ease ease, float t, float amplitude = DefaultEaseAmplitude);
