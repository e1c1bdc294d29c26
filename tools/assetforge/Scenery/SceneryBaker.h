#pragma once

#include "assetforge/Files.h"

namespace Forge {

class Recipe;

/// Bakes a painted ground and the props laid out on it into one binary glTF model (.glb).
Products BakeScenery(Recipe& recipe);

} // namespace Forge
