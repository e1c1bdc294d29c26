/*
 * Gathers the point lights whose reach touches the view, keeping those nearest its middle when
 * there are too many.
 */
#include "Engine/Graphics/Lights/LightsInView.h"

#include "Engine/Graphics/Frustum.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

LightsInView LightsInView::Find(const Mat4& viewProjection, float glow)
{
    // The floor on w avoids dividing by zero, and puts lights behind a perspective camera far out.
    const auto offCentre = [&](const Light& light) {
        const Vec4 projected = viewProjection * Vec4(light.position, 1);
        return glm::length(Vec2(projected)) / std::max(projected.w, 1e-3f);
    };

    LightsInView found;
    const Frustum seen(viewProjection);
    PointLight::All().ForEach([&](const PointLight& source) {
        const Vec3 at = source.GetTransform().Position();
        Light light{at, 1 / (source.range * source.range), source.color};
        light.color.a *= glow;
        if (light.color.a <= 0 || source.range <= 0 || !seen.Touches({at - source.range, at + source.range}))
            return;
        // Once the array is full, a newcomer replaces the outermost light kept, if it lies nearer
        // the middle itself.
        if (found.count < std::ssize(found.lights))
            found.lights[found.count++] = light;
        else if (Light& last = *std::ranges::max_element(found.lights, {}, offCentre);
                 offCentre(light) < offCentre(last))
            last = light;
    });
    return found;
}
