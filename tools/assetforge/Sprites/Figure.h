#pragma once

#include <glm/vec2.hpp>

#include <functional>

namespace Forge {

class Recipe;
class Value;

/// A flat shape, as the distance in pixels from a point to its edge, negative inside. Outlines, soft edges and
/// anti-aliasing all follow from that one number. The origin is the sprite's centre, and y is up.
using Figure = std::function<float(glm::vec2)>;

/// Reads a layer's "shape" with its measures, its placement, and what is added to it and cut from it.
Figure ReadFigure(const Value& layer, Recipe& recipe, glm::vec2 spriteSize);

/// The figure moved, turned, scaled, grown and stroked as a layer or a group of layers asks.
Figure Place(Figure figure, const Value& layer);

} // namespace Forge
