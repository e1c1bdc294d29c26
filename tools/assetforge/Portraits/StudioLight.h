#pragma once

#include "assetforge/Portraits/Raster.h"
#include "assetforge/Recipes/Palette.h"

namespace Forge {

/// The game's two-tone light, with shadows, on a mesh that is to be drawn. It must not outlive the mesh.
class StudioLight {
public:
    /// Reads the layer's "light". The sun's direction is given as the viewer sees it, hence `view`.
    StudioLight(const Mesh& mesh, glm::quat view, const Value& layer, const Palette& palette);

    /// In sRGB.
    glm::vec3 Shade(const Fragment& fragment) const;

private:
    void CastShadows(glm::quat sun);
    /// From 0 in a shadow to 1 outside.
    float Exposure(glm::vec3 position, glm::vec3 normal) const;

    const Mesh& _mesh;
    glm::vec3 _towardsSun;
    glm::vec3 _sun{0.56f, 0.52f, 0.42f};
    glm::vec3 _sky{0.7f, 0.73f, 0.84f};
    glm::vec3 _ground{0.56f, 0.53f, 0.62f};
    glm::mat4 _toShadowMap;
    float _shadowTexel;
    Grid<Fragment> _shadowMap;
};

} // namespace Forge
