/*
 * Turns local points into knots in world space. The first pass stores the length so far as each
 * knot's place, and the second makes it a share of the whole.
 */
#include "Engine/Graphics/Effects/LineRenderer.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(LineRenderer);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Base<Ribbon>();
    type.Field("points", &LineRenderer::points);
}

void LineRenderer::AppendKnots(std::vector<Knot>& knots) const
{
    float length = 0;
    for (const Vec3& point : points) {
        const Vec3 position = GetTransform().TransformPoint(point);
        length += knots.empty() ? 0 : glm::distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // Lengths of 0, 1 and 4 become 0, 0.25 and 1.
    for (Knot& knot : knots)
        knot.place = Math::InverseLerp(0, length, knot.place);
}
