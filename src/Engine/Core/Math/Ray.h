/*
 * Finds points along a line by distance, true to scale only while direction has length 1.
 */
#pragma once

#include "Engine/Core/Math/Vector.h"

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};
