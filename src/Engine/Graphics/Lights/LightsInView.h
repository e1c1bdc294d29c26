#pragma once

#include "Engine/Graphics/Lights/PointLight.h"

/// The point lights that reach into one view, as a shader needs them.
struct LightsInView {
    struct Light {
        Vec3 position;
        float inverseRangeSquared = 0;
        Color color;
    };

    static LightsInView Find(const Mat4& viewProjection, float glow);

    std::array<Light, PointLight::MaxInView> lights;
    std::int32_t count = 0;
};
