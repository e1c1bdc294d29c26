#pragma once

#include "assetforge/Models/Mesh.h"

namespace Forge {

class Value;

/// Builds the tree of "parts" of a model into one mesh. The model itself is the outermost part.
Mesh BuildParts(const Value& model, const Skeleton& skeleton);

} // namespace Forge
