#pragma once

#include "Engine/VirtualCamera/VirtualCameraBase.h"

/// The weighted mean of the cameras under it. With no weight at all, it holds its last shot.
class MixingCamera final : public VirtualCameraBase {
public:
    static void Describe(TypeBuilder<MixingCamera>& type);

    /// One for each child, in sibling order. A child without one counts for nothing.
    std::vector<float> weights;

private:
    CameraState ComputeState() override;
};

/// Orbits its follow target. The cameras under it are its rigs, from the lowest to the highest: it mixes the two
/// nearest to `height` and swings the result round by `heading`.
class FreeLookCamera final : public VirtualCameraBase {
public:
    static void Describe(TypeBuilder<FreeLookCamera>& type);

    /// From 0, the first rig, to 1, the last.
    float height = 0.5f;
    /// Degrees, clockwise seen from above.
    float heading = 0;

private:
    CameraState ComputeState() override;
};
