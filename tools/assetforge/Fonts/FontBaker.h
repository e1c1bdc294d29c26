#pragma once

#include "assetforge/Files.h"

namespace Forge {

class Recipe;

/// Bakes a typeface into an atlas of signed distances (.png) and its measures (.font.json).
Products BakeFont(Recipe& recipe);

} // namespace Forge
