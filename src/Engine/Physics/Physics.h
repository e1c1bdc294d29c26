#pragma once

#include "Engine/Core/Math/Ray.h"
#include "Engine/Physics/Collider.h"

#include <optional>

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Rays meet the enabled 3D colliders, triggers too, where they are at this moment. A ray misses a collider that it
/// starts in. Each cast looks at every collider.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};
inline constexpr std::uint32_t AllLayers = ~0u;

/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layers = AllLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layers = AllLayers);

} // namespace Physics
