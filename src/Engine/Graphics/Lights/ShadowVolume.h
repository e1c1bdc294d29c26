#pragma once

#include "Engine/Graphics/Bounds.h"

#include <optional>

class Camera;

/// The box along the sun's rays that a shadow map covers. It is as tight as the view allows, yet its size changes
/// only in steps and it moves by whole texels, so that the edges of shadows stay still while the camera moves.
struct ShadowVolume {
    struct Scene {
        /// Around what the camera sees, and around all that casts shadows.
        Bounds receivers;
        Bounds casters;
        Quat sunRotation;
        /// How far from a perspective camera shadows reach.
        float maxDistance = 0;

        /// Around a caster and all that it can shade, down to the lowest of the receivers.
        Bounds WithShadow(Bounds caster) const;
    };

    /// Nothing when no shadow can fall in view.
    static std::optional<ShadowVolume> Fit(const Camera& camera, const Scene& scene, int mapSide);

    /// Into the cube from -1 to 1.
    Mat4 viewProjection;
    /// The longer side of a texel, in world units.
    float texelSize = 0;
};
