#pragma once

#include "assetforge/Recipes/Palette.h"
#include "assetforge/Scenery/Areas.h"

namespace Forge {

/// One sheet of triangles, painted coat by coat. A coat with a sharp edge cuts the triangles along it, so the ground
/// needs no texture, and no pixel of it is drawn twice.
Mesh BuildGround(const Value& ground, const Areas& areas, const Palette& palette);

} // namespace Forge
