#pragma once

#include "Engine/Core/Math/Math.h"

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 min{Math::Infinity};
    Vec3 max{-Math::Infinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point)
    {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    void Include(const Bounds& other)
    {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};
