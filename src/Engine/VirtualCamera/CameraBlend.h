#pragma once

#include "Engine/Core/Math/Curve.h"

/// "In" is the arrival at the new shot and "out" the departure from the old one.
enum class BlendStyle {
    Cut,
    EaseInOut,
    EaseIn,  ///< leaves at a steady pace and arrives gently
    EaseOut, ///< leaves gently and arrives at a steady pace
    HardIn,  ///< leaves gently and arrives at its fastest
    HardOut, ///< leaves at its fastest and arrives gently
    Linear,
    Custom,
};

/// How to get from one shot to the next.
struct BlendDefinition {
    static void Describe(TypeBuilder<BlendDefinition>& type);

    /// The share of the new shot at that fraction of the duration.
    float WeightAt(float fraction) const;

    BlendStyle style = BlendStyle::EaseInOut;
    float duration = 0.5f;
    /// For the custom style, from (0, 0) to (1, 1). An empty one is linear.
    Curve curve;
};

/// A blend under way. Its time and duration may be changed while it runs.
struct CameraBlend : BlendDefinition {
    bool IsComplete() const { return style == BlendStyle::Cut || time >= duration; }
    float Weight() const { return IsComplete() ? 1 : WeightAt(time / duration); }

    float time = 0;
};
