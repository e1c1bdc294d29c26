/*
 * Takes six planes from a view-projection matrix and tests boxes against them.
 */
#include "Engine/Graphics/Frustum.h"

Frustum::Frustum(const Mat4& viewProjection)
{
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w, so w + x and w - x must both be at least 0.
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const
{
    if (box.IsEmpty())
        return false;
    const Vec4 center(box.Center(), 1);
    const Vec3 reach = box.Size() / 2.0f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
}
