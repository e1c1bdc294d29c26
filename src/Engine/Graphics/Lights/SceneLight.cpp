/*
 * Turns the current Lighting component, or a default one when none is enabled, into the colours
 * and numbers that shading uses.
 */
#include "Engine/Graphics/Lights/SceneLight.h"

#include "Engine/Graphics/Images/Color32.h"
#include "Engine/Graphics/Lights/Lighting.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace {

constexpr Vec3 DaylightAngles{50, -30, 0};

SceneLight WorkOut(const Lighting& lighting, Quat sunRotation)
{
    // A negative intensity counts as none, so the sun never darkens the ambient light it is added
    // to.
    const Vec4 sun = ToLinear(lighting.sunColor) * std::max(lighting.sunIntensity, 0.0f);
    return {.sunRotation = sunRotation,
            .shadedUp = lighting.skyColor,
            .shadedDown = lighting.groundColor,
            .sunlitUp = FromLinear(ToLinear(lighting.skyColor) + sun),
            .sunlitDown = FromLinear(ToLinear(lighting.groundColor) + sun),
            .shadowStrength = Math::Clamp01(lighting.shadowStrength),
            .shadowDistance = lighting.shadowDistance,
            .glow = lighting.glow};
}

} // namespace

SceneLight SceneLight::Current()
{
    if (const Ref<Lighting> lighting = Lighting::Current())
        return WorkOut(*lighting, lighting->GetTransform().Rotation());
    // Worked out once and kept. This Lighting belongs to no object, so its rotation is given
    // apart.
    static const SceneLight daylight = WorkOut(Lighting(), FromEuler(DaylightAngles));
    return daylight;
}
