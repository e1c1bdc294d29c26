#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Core/Ref.h"

#include <vector>

class Collider;
class Collider2D;

struct ContactPoint {
    Vec3 point;
    /// From the other collider towards the listener's own.
    Vec3 normal;
};

/// Two solid colliders that touch, as one of them sees it. There are no contacts once they have parted.
struct Collision {
    /// The other one.
    Ref<Collider> collider;
    std::vector<ContactPoint> contacts;
};

struct Collision2D {
    Ref<Collider2D> collider;
    std::vector<ContactPoint> contacts;
};
