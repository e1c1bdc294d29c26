#include "Engine/VirtualCamera/CameraNoise.h"

#include "Engine/Core/Math/Noise.h"
#include "Engine/Engine.h"

REGISTER_TYPE(CameraNoise);

namespace {

/// Three channels from -1 to 1.
Vec3 Channels(float phase, int first)
{
    // Far enough apart to be unrelated, and off the whole numbers, where the noise is weakest.
    constexpr float Spacing = 7.31f;
    const auto channel = [&](int index) { return Noise::Perlin(phase, (first + index) * Spacing) * 2 - 1; };
    return {channel(1), channel(2), channel(3)};
}

/// Metres of a swing along one axis at a gain of 1. At the strongest gain it stays within ten of the shot, where the
/// player can still see what he is fighting.
constexpr Range Sway{-1, 1};
constexpr Range Gains{0, 10};
/// Swings a second: more than the frames would show.
constexpr Range Swings{0, 100};

} // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type)
{
    type.Field("positionAmplitude", &CameraNoise::positionAmplitude).With(Sway);
    type.Field("rotationAmplitude", &CameraNoise::rotationAmplitude).With(Ranges::Angle);
    type.Field("frequency", &CameraNoise::frequency).With(Swings);
    type.Field("amplitudeGain", &CameraNoise::amplitudeGain).With(Gains);
    type.Field("frequencyGain", &CameraNoise::frequencyGain).With(Gains);
}

void CameraNoise::Shake(CameraState& state, float deltaTime)
{
    if (amplitudeGain == 0)
        return;
    _phase += deltaTime * frequency * frequencyGain;
    state.position += state.rotation * (Channels(_phase, 0) * positionAmplitude * amplitudeGain);
    state.rotation *= FromEuler(Channels(_phase, 3) * rotationAmplitude * amplitudeGain);
}
