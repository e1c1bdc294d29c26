#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/VirtualCamera/CameraState.h"

/// Shakes the shot of the virtual camera beside it with smooth noise, a separate channel for each axis. The
/// camera's transform stays where it is.
class CameraNoise final : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    /// Moves the noise on and adds it to the shot.
    void Shake(CameraState& state, float deltaTime);

    /// The furthest that it moves along, and turns about, the camera's own axes at a gain of 1.
    Vec3 positionAmplitude{0.25f, 0.25f, 0};
    Vec3 rotationAmplitude;
    /// About how many swings a second, at a gain of 1.
    float frequency = 8;

    /// What code turns up and down. The camera is still until the first is raised.
    float amplitudeGain = 0;
    float frequencyGain = 1;

private:
    /// Summed frame by frame, so that a change of frequency makes no jump.
    float _phase = 0;
};
