#pragma once

#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Time.h"

namespace PlinkardTools::Core::Extensions::TimeX {

/// `startTime` is an earlier `Time::Now`.
inline bool IsTimeUp(double startTime, float duration)
{
    return Time::Now() - startTime >= duration;
}

/// From 0 to 1. A duration of 0 is over as soon as it starts.
inline float TimeProgression(double startTime, float duration)
{
    return IsTimeUp(startTime, duration) ? 1 : Math::Clamp01(static_cast<float>(Time::Now() - startTime) / duration);
}

} // namespace PlinkardTools::Core::Extensions::TimeX
