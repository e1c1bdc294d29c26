#pragma once

#include "assetforge/Files.h"

namespace Forge {

class Recipe;

/// Bakes a sheet of sprites into one atlas (.png) and its index (.atlas.json).
Products BakeSprites(Recipe& recipe);

} // namespace Forge
