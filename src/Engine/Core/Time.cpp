/*
 * Advances the frame clock, then lets fixed steps catch up with its scaled time.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

namespace {

constexpr float MaxScale = 100;

/// Written so that not-a-number gives 0.
float HoldWithin(float value, float max)
{
    return value > 0 ? std::min(value, max) : 0;
}

} // namespace

void Time::SetScale(float scale)
{
    _scale = HoldWithin(scale, MaxScale);
}

void Time::BeginFrame(float elapsed)
{
    _unscaledDelta = HoldWithin(elapsed, MaxDelta);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    ++_frameCount;
}

bool Time::TryBeginFixedStep()
{
    // Multiplying the count avoids the drift of a running sum. At 0.05 seconds two steps begin;
    // the third call returns false and so restores the frame's own Delta.
    _isInFixedStep = static_cast<double>(_fixedStepCount + 1) * FixedDelta <= _now;
    if (_isInFixedStep)
        ++_fixedStepCount;
    return _isInFixedStep;
}
