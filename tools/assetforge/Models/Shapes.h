#pragma once

#include "assetforge/Models/Solid.h"

namespace Forge {

class Value;

/// Builds a part's "shape" from its measures, about its own origin and with y as its axis.
Solid ReadShape(const Value& part);

} // namespace Forge
