/*
 * Turns elapsed blend time into the new shot's share: `WeightAt` clamps the fraction, then picks a
 * curve by style, the eased ones differing only in the end slopes they give `Cubic`.
 */
#include "Engine/VirtualCamera/CameraBlend.h"

#include "Engine/Engine.h"

namespace {

/// The cubic from (0, 0) to (1, 1) with those slopes at its ends.
float Cubic(float t, float startSlope, float endSlope)
{
    const float rest = 1 - t;
    // The second term vanishes at both ends, so slopes bend the path without moving its ends:
    // slopes 0 and 3 give 0.125 at t = 0.5.
    return t * t * (3 - 2 * t) + t * rest * (startSlope * rest - endSlope * t);
}

} // namespace

void BlendDefinition::Describe(TypeBuilder<BlendDefinition>& type)
{
    type.Field("style", &BlendDefinition::style);
    type.Field("duration", &BlendDefinition::duration).With(Ranges::Duration);
    type.Field("curve", &BlendDefinition::curve);
}

float BlendDefinition::WeightAt(float fraction) const
{
    const float t = Math::Clamp01(fraction);
    switch (style) {
    case BlendStyle::Cut: return 1;
    case BlendStyle::EaseInOut: return Cubic(t, 0, 0);
    case BlendStyle::EaseIn: return Cubic(t, 1, 0);
    case BlendStyle::EaseOut: return Cubic(t, 0, 1);
    case BlendStyle::HardIn: return Cubic(t, 0, 3);
    case BlendStyle::HardOut: return Cubic(t, 3, 0);
    case BlendStyle::Custom: return curve.IsEmpty() ? t : curve.Evaluate(t);
    case BlendStyle::Linear: break;
    }
    return t;
}
