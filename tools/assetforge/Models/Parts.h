#pragma once

#include "assetforge/Models/Mesh.h"
#include "assetforge/Recipes/Palette.h"

namespace Forge {

/// Builds the tree of "parts" of a model into one mesh. The model itself is the outermost part.
Mesh BuildParts(const Value& model, const Skeleton& skeleton, const Palette& palette = {});

} // namespace Forge
