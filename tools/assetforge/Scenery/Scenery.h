#pragma once

#include "assetforge/Models/Mesh.h"

#include <optional>

namespace Forge {

/// The light that a prop casts around itself at night.
struct Lamp {
    glm::vec3 Position;
    /// In linear light.
    glm::vec3 Color;
    float Range;
};

/// A mesh and every place where a copy of it stands.
struct Prop {
    std::string Name;
    Mesh Shape;
    std::optional<Lamp> Light;
    bool CastsShadows = true;
    std::vector<Placement> Copies;
};

/// A whole place. The tiles of its ground are props too, of one copy each.
using Scenery = std::vector<Prop>;

} // namespace Forge
