#pragma once

#include "Engine/Core/Math/Vector.h"

template <class T>
class TypeBuilder;

/// How much is in view. The real camera uses whichever of the two fits its projection.
struct Lens {
    static void Describe(TypeBuilder<Lens>& type);
    void Check() const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    float fieldOfView = 60;
};

/// One shot: all that a virtual camera asks of the real one.
struct CameraState {
    static CameraState Mix(const CameraState& from, const CameraState& to, float weight);

    Vec3 position;
    Quat rotation;
    Lens lens;
};
