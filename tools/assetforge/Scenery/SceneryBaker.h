#pragma once

#include "assetforge/Files.h"
#include "assetforge/Scenery/Scenery.h"

namespace Forge {

class Recipe;
class Value;

Scenery BuildScenery(const Value& root);

/// Bakes a painted ground and the props laid out on it into one binary glTF model (.glb).
Products BakeScenery(Recipe& recipe);

} // namespace Forge
