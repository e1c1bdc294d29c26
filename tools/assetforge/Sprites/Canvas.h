#pragma once

#include "assetforge/Images/Grid.h"
#include "assetforge/Recipes/Palette.h"
#include "assetforge/Sprites/Figure.h"

namespace Forge {

/// One sprite, painted layer by layer. Colours are blended in sRGB, as a drawing program does.
class Canvas {
public:
    /// The colour at each point.
    using Ink = std::function<glm::vec4(glm::vec2)>;

    explicit Canvas(glm::ivec2 size) : _pixels(size, glm::vec4(0)) {}

    /// Paints a figure as its layer asks: shadow, outline, lower lip and fill, in that order. An `ink` takes the
    /// place of the layer's colour.
    void Paint(const Figure& figure, const Value& layer, const Palette& palette, const Ink& ink = {});

    /// With straight alpha.
    const Grid<glm::vec4>& Pixels() const { return _pixels; }

private:
    enum class Blend { Over, Atop, Erase };

    static Ink ReadInk(const Value& color, const Palette& palette);
    /// The edge fades over `blur` pixels each way.
    void Fill(const Figure& figure, const Ink& ink, Blend blend, float blur = 0);

    Grid<glm::vec4> _pixels;
};

} // namespace Forge
