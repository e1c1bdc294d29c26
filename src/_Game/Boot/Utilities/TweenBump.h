#pragma once

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"

/// Punches a transform's scale. Each punch first settles the one before, so the scale never drifts.
class TweenBump {
public:
    TweenBump() = default;
    explicit TweenBump(Ref<Transform> transform, float bumpIntensity = 1, float bumpDuration = 0.2f)
        : target(transform), intensity(bumpIntensity), duration(bumpDuration)
    {}

    void Trigger(float multiplier = 1);
    /// Until it is stopped.
    void Loop(float multiplier = 1);
    void Stop() { _tween.Complete(); }

    Ref<Transform> target;
    float intensity = 1;
    float duration = 0.2f;

private:
    Tween _tween;
};
