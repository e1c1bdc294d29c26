#pragma once

#include "assetforge/Models/Mesh.h"
#include "assetforge/Recipes/Palette.h"

namespace Forge {

/// Colours a part's faces while they are still in its own space: the base colour, its "glow", then its
/// "bands", "fade" and "mottle".
void Paint(Mesh& mesh, const Value& part, glm::vec3 base, const Palette& palette);

} // namespace Forge
