#pragma once

#include "assetforge/Recipes/Value.h"
#include "assetforge/Scenery/Scenery.h"

#include <functional>

namespace Forge {

/// A part of the ground: how far a point (x, z) lies outside it, in metres, and below 0 inside.
using Area = std::function<float(glm::vec2)>;

/// One [x, z] point, or a list of them.
std::vector<glm::vec2> ReadPoints(const Value& points);

/// Reads the areas of one recipe, which may name one another and the props that have been placed so far.
class Areas {
public:
    Areas(const Value& recipe, const Scenery& props) : _recipe(recipe), _props(props) {}

    Area Read(const Value& source) const { return Read(source, 0); }

private:
    Area Read(const Value& source, int depth) const;
    Area ReadOutline(const Value& source, int depth) const;
    Area ReadSurroundings(const Value& names) const;

    Value _recipe;
    const Scenery& _props;
};

} // namespace Forge
