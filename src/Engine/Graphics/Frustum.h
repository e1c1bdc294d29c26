#pragma once

#include "Engine/Graphics/Bounds.h"

#include <array>

/// The space that a view shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// False only for a box that lies wholly outside.
    bool Touches(const Bounds& box) const;

private:
    /// Their normals point inwards.
    std::array<Vec4, 6> _planes;
};
