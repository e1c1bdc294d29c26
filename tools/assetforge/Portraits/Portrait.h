#pragma once

#include "assetforge/Sprites/Canvas.h"

namespace Forge {

/// Models as a sprite's layer sees them. With its silhouette it is painted like any flat shape, outline and all.
struct Portrait {
    Figure Silhouette;
    Canvas::Ink Colors;
};

/// Renders the layer's "model", on the processor, so that a build needs no graphics device.
Portrait RenderPortrait(const Value& layer, Recipe& recipe, const Palette& palette, glm::ivec2 spriteSize);

} // namespace Forge
