#pragma once

#include "assetforge/Models/Mesh.h"

namespace Forge {

class Recipe;
class Value;

/// Poses and places the models that a sprite's layer names, with what they carry, as one mesh.
Mesh StageModels(const Value& models, Recipe& recipe);

} // namespace Forge
