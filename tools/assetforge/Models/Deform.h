#pragma once

#include "assetforge/Models/Solid.h"
#include "assetforge/Noise.h"

namespace Forge {

class Value;

/// Applies a part's "taper", "bend" and "jitter", in that order.
void Deform(Solid& solid, const Value& part, Dice& dice);

} // namespace Forge
