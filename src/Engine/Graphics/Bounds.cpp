/*
 * Transforms a box by its centre and half extents, without visiting its corners.
 */
#include "Engine/Graphics/Bounds.h"

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // The infinite corners of an empty box would give not-a-number.
    if (IsEmpty())
        return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.0f;
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}
