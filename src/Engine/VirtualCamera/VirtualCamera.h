#pragma once

#include "Engine/VirtualCamera/VirtualCameraBase.h"

/// The plain virtual camera: the view from its own transform. A `Transposer` beside it moves it with its follow
/// target, it turns to face its look-at target, and a `CameraNoise` beside it shakes the shot.
///
/// It jumps to its first targets after being enabled, and glides to later ones.
class VirtualCamera final : public VirtualCameraBase {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    Lens lens;
    /// From the look-at target to the point that it faces, in world axes.
    Vec3 lookAtOffset;
    /// As `Transposer::damping`. When the two are equal, a camera that follows what it faces never swivels.
    Vec3 lookAtDamping;

private:
    CameraState ComputeState() override;
    void OnEnable() override;

    void Move();
    void Aim();

    /// Where it takes its targets to be, which trails where they are.
    std::optional<Vec3> _followed;
    std::optional<Vec3> _faced;
};

/// Holds the virtual camera beside it at an offset from its follow target.
class Transposer final : public Component {
public:
    static void Describe(TypeBuilder<Transposer>& type);

    /// In world axes, however the target turns.
    Vec3 offset{0, 0, -10};
    /// For each world axis, the seconds in which it makes up 99% of a lag. 0 is rigid.
    Vec3 damping;
};
