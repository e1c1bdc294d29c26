/*
 * Shades fragments with a sun, a sky and a ground colour. The constructor settles the colours and
 * the sun's direction, and then CastShadows rasterizes the mesh once as the sun sees it, so the
 * mesh must not change afterwards. Shade blends the face's corners by the fragment's weights and
 * asks Exposure how much sun reaches that point.
 */
#include "assetforge/Portraits/StudioLight.h"

#include <glm/gtc/color_space.hpp>

namespace Forge {
namespace {

/// Over the viewer's left shoulder.
constexpr glm::vec2 DefaultSunAngles{35, 35};
constexpr int ShadowMapSide = 768;
/// In texels: how far off its surface a point is tested, so that no face shadows itself.
constexpr float ShadowBias = 2.5f;

/// As in Surface.frag.
float SunShare(float facing)
{
    return glm::smoothstep(0.02f, 0.3f, facing) * (0.55f + 0.45f * facing);
}

} // namespace

StudioLight::StudioLight(const Mesh& mesh, glm::quat view, const Value& layer, const Palette& palette) : _mesh(mesh)
{
    auto angles = DefaultSunAngles;
    if (const auto light = layer.Find("light")) {
        angles = light->Vec2("angles", angles);
        for (const auto& [key, color] : {std::pair{"sun", &_sun}, {"sky", &_sky}, {"ground", &_ground}})
            if (const auto value = light->Find(key))
                *color = palette.Color(*value);
    }
    const auto sun = view * FromEuler({angles, 0});
    // The sun shines along its own forward axis, z, so the way back to it is -z.
    _towardsSun = sun * glm::vec3(0, 0, -1);
    CastShadows(sun);
}

void StudioLight::CastShadows(glm::quat sun)
{
    const auto toSun = glm::mat4_cast(glm::conjugate(sun));
    const Extent extent(_mesh, toSun);
    _shadowTexel = std::max(extent.Size().x, extent.Size().y) / ShadowMapSide;
    // Moves the box's least corner to 0 and scales by texels, depth included, as ShadowBias needs.
    // A box 4 wide and 3 high has texels of 4 / 768 and covers 768 by 576 of them.
    _toShadowMap =
        Placement{.Position = -extent.Min / _shadowTexel, .Scale = glm::vec3(1 / _shadowTexel)}.Matrix() * toSun;
    _shadowMap = Rasterize(_mesh, _toShadowMap, glm::ivec2(ShadowMapSide));
}

float StudioLight::Exposure(glm::vec3 position, glm::vec3 normal) const
{
    const auto point = TransformPoint(_toShadowMap, position + normal * _shadowTexel * ShadowBias);
    float lit = 0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            const auto at = glm::ivec2(point) + glm::ivec2(x, y);
            // Points beyond the map count as lit, and so do empty texels, whose depth is infinite.
            lit += !_shadowMap.Contains(at) || point.z - ShadowBias < _shadowMap[at].Depth;
        }
    }
    return lit / 9;
}

glm::vec3 StudioLight::Shade(const Fragment& fragment) const
{
    const auto& face = _mesh[fragment.Face];
    const auto blended = [&](glm::vec3 Vertex::*value) {
        // The corners' values are the matrix's columns, so the product is their weighted sum.
        return glm::mat3(face.Corners[0].*value, face.Corners[1].*value, face.Corners[2].*value) * fragment.Weights;
    };
    const auto normal = glm::normalize(blended(&Vertex::Normal));
    const auto sunlight = SunShare(glm::dot(normal, _towardsSun)) * Exposure(blended(&Vertex::Position), normal);
    // A normal pointing straight down gives 0, all ground; a level one 0.5; straight up 1, all
    // sky.
    const auto light = glm::mix(_ground, _sky, normal.y / 2 + 0.5f) + _sun * sunlight;
    const auto paint = glm::convertLinearToSRGB(blended(&Vertex::Color));
    return glm::min(paint * light + glm::convertLinearToSRGB(face.Glow), 1.f);
}

} // namespace Forge
