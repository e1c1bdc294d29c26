#pragma once

#include "assetforge/Models/Solid.h"

namespace Forge {

class Value;

/// A part's "outline", drawn in x and y and not necessarily convex, given a depth along z and a bevelled rim. With no
/// depth it is a single face that looks along z.
Solid Extrude(const Value& part);

} // namespace Forge
