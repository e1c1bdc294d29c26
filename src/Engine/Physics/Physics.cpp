/*
 * Casts rays at the colliders one by one through Bullet's test for a single object, without going
 * through PhysicsWorld, so it works even when there are no bodies. RaycastAll filters the
 * colliders, gathers what Cast finds and sorts it; Raycast takes the first of those.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Internal/BulletTypes.h"
#include "Engine/Scene/SceneObject.h"

namespace {

std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance, Collider& collider)
{
    // Bullet's error grows with the ray's length, so it gets only the stretch that passes the collider.
    const ColliderVolume volume = collider.Volume();
    // The radius of a ball around the collider, with a margin: half sizes of 1, 2 and 2 give 3, so
    // 3.3.
    const float reach = glm::length(volume.halfSize) * 1.1f;
    // The distance along the ray to the point nearest the centre, provided that the direction has
    // unit length.
    const float closest = glm::dot(volume.position - ray.origin, ray.direction);
    const float begin = std::max(0.0f, closest - reach);
    const float end = std::min(maxDistance, closest + reach);
    if (begin >= end || glm::distance(ray.PointAt(closest), volume.position) > reach)
        return {};

    const btTransform from = ToBullet(ray.PointAt(begin), Quat());
    const btTransform to = ToBullet(ray.PointAt(end), Quat());
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, MakeShape(volume).get(),
                                    ToBullet(volume.position, volume.rotation), result);
    if (!result.hasHit())
        return {};
    // The fraction is of the shortened stretch: halfway between 5 and 11 is a distance of 8.
    const float distance = glm::mix(begin, end, result.m_closestHitFraction);
    return RaycastHit{collider, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld), distance};
}

} // namespace

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layers)
{
    std::vector<RaycastHit> hits;
    Collider::Enabled().ForEach([&](Collider& collider) {
        if (collider.Is2D() || (layers >> collider.GetSceneObject().Layer() & 1) == 0)
            return;
        if (const auto hit = Cast(ray, maxDistance, collider))
            hits.push_back(*hit);
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layers)
{
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}
