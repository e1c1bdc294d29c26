#pragma once

#include "assetforge/Files.h"

namespace Forge {

class Recipe;

/// Bakes layers of tones and noise into a 16-bit mono sound (.wav).
Products BakeSound(Recipe& recipe);

} // namespace Forge
