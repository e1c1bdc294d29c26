/*
 * Recentres glm's signed noise on 0.5 and clamps it to [0, 1].
 */
#include "Engine/Core/Math/Noise.h"

#include "Engine/Core/Math/Math.h"

#include <glm/gtc/noise.hpp>

float Noise::Perlin(float x, float y)
{
    return Math::Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}
