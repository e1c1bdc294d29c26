#pragma once

#include "assetforge/Recipes/Palette.h"
#include "assetforge/Scenery/Areas.h"

namespace Forge {

/// Builds a recipe's "props" and places copies of them as its "layout" says, in that order: what is strewn keeps
/// clear of what is already there.
Scenery LayOutProps(const Value& recipe, const Palette& palette);

} // namespace Forge
