#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// Jolts the view: a kick that swings to and fro and dies away, on scaled time. Every brain feels it, whichever
/// camera is live and however far off. Impulses add up, and outlast their source.
class ImpulseSource final : public Component {
public:
    static void Describe(TypeBuilder<ImpulseSource>& type);

    /// What the running impulses come to now, along the camera's own axes.
    static Vec3 Displacement();

    void Emit(float force = 1);

    /// The first swing at a force of 1, along the camera's own axes.
    Vec3 kick{0.08f, -0.25f, 0};
    float duration = 0.25f;
    /// Swings a second.
    float frequency = 12;
};
