#pragma once

#include "assetforge/Files.h"

namespace Forge {

class Recipe;

/// Bakes parts, bones and clips into a binary glTF model (.glb).
Products BakeModel(Recipe& recipe);

} // namespace Forge
