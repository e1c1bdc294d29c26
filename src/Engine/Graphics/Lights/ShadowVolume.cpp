#include "Engine/Graphics/Lights/ShadowVolume.h"

#include "Engine/Graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float SizeStepsPerDoubling = 4;
constexpr float MinSize = 0.5f;
constexpr float MinSunSlope = 0.01f;
/// Leaves the map's rim empty, which is what a look-up beyond it gets.
constexpr float MarginInTexels = 4;
constexpr float DepthMargin = 1;
/// Heights are rounded to this, so that a walking figure's bobbing head does not change the fit.
constexpr float HeightStep = 1;

/// Around the part of the view that lies between the receivers' lowest and highest points, in the sun's space.
Bounds SeenSlab(const Camera& camera, const ShadowVolume::Scene& scene, const Mat4& toSunSpace)
{
    const Bounds depths = scene.receivers.Transformed(camera.ViewMatrix());
    const float reach = camera.orthographic ? camera.farClip : std::min(camera.farClip, scene.maxDistance);
    const std::array distances{std::max(camera.nearClip, depths.min.z), std::min(reach, depths.max.z)};
    const float low = std::floor(scene.receivers.min.y / HeightStep) * HeightStep;
    const float high = std::ceil(scene.receivers.max.y / HeightStep) * HeightStep;
    if (distances[0] > distances[1])
        return {};

    // The bits of a corner's index say on which side it lies along each axis, so an edge joins two that differ in one.
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = camera.ViewportToWorldPoint({i & 1, i >> 1 & 1, distances[i >> 2]});

    Bounds slab;
    const auto include = [&](Vec3 point) { slab.Include(Vec3(toSunSpace * Vec4(point, 1))); };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 from = corners[i];
        if (from.y >= low && from.y <= high)
            include(from);
        for (const std::size_t bit : {1, 2, 4}) {
            const Vec3 to = corners[i ^ bit];
            for (const float height : {low, high}) {
                if (from.y < height && to.y >= height)
                    include(glm::mix(from, to, (height - from.y) / (to.y - from.y)));
            }
        }
    }
    return slab;
}

Vec2 RoundUpToStep(Vec2 size)
{
    return glm::exp2(glm::ceil(glm::log2(glm::max(size, MinSize)) * SizeStepsPerDoubling) / SizeStepsPerDoubling);
}

} // namespace

Bounds ShadowVolume::Scene::WithShadow(Bounds caster) const
{
    const Vec3 ray = sunRotation * Axis::Forward;
    // A sun on the horizon, or below it, may throw a shadow on anything.
    if (ray.y > -MinSunSlope)
        return receivers;
    const Vec3 fall = ray * (std::max(caster.max.y - receivers.min.y, 0.0f) / -ray.y);
    caster.Include(Bounds{caster.min + fall, caster.max + fall});
    return caster;
}

std::optional<ShadowVolume> ShadowVolume::Fit(const Camera& camera, const Scene& scene, int mapSide)
{
    if (scene.receivers.IsEmpty() || scene.casters.IsEmpty())
        return {};

    const Mat4 toSunSpace = glm::mat4_cast(glm::conjugate(scene.sunRotation));
    const Bounds slab = SeenSlab(camera, scene, toSunSpace);
    const Bounds receivers = scene.receivers.Transformed(toSunSpace);
    const Vec2 min = glm::max(slab.min, receivers.min);
    const Vec2 max = glm::min(slab.max, receivers.max);
    if (!(min.x <= max.x && min.y <= max.y))
        return {};

    const auto side = static_cast<float>(mapSide);
    const Vec2 size = RoundUpToStep((max - min) * (side / (side - 2 * MarginInTexels)));
    const Vec2 texel = size / side;
    const Vec2 corner = glm::round((min + max - size) / 2.0f / texel) * texel;

    // What lies between the sun and the view throws its shadow into it, however far off it is.
    const float nearest = std::min(scene.casters.Transformed(toSunSpace).min.z, receivers.min.z) - DepthMargin;
    const Mat4 projection =
        glm::ortho(corner.x, corner.x + size.x, corner.y, corner.y + size.y, nearest, receivers.max.z + DepthMargin);
    return ShadowVolume{projection * toSunSpace, std::max(texel.x, texel.y)};
}
