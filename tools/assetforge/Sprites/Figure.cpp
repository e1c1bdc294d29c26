/*
 * Builds distance functions from a layer's description. ReadFigure picks a shape by name, combines
 * it with other figures, places the result and may mirror it. The figures to combine are read
 * through ReadFigure again, so they can nest and have placements of their own. Each step wraps the
 * previous function in a new one that holds its own copies, so a finished figure does not depend
 * on the layer it was read from.
 */
#include "assetforge/Sprites/Figure.h"

#include "assetforge/Fonts/Typeface.h"
#include "assetforge/Recipes/Recipe.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Forge {
namespace {

constexpr int EdgesPerArc = 48;

struct Context {
    Recipe& Source;
    glm::vec2 SpriteSize;
};

/// Degrees clockwise from straight up.
glm::vec2 Heading(float degrees)
{
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

std::vector<glm::vec2> ReadPoints(const Value& list, std::size_t atLeast)
{
    std::vector<glm::vec2> points;
    for (const auto& point : list.Items(atLeast))
        points.push_back(point.Vec2());
    return points;
}

Figure Filled(const std::vector<glm::vec2>& points)
{
    Outline outline;
    outline.AddContour(points);
    return [outline](glm::vec2 point) { return outline.Distance(point); };
}

Figure Stroked(const std::vector<glm::vec2>& points, float width)
{
    Outline outline;
    outline.AddLine(points);
    // Dropping the sign makes both sides of the line count as outside, and half the width then
    // goes to each.
    return [outline, width](glm::vec2 point) { return std::abs(outline.Distance(point)) - width / 2; };
}

Figure Panel(const Value& layer, const Context& context)
{
    const auto half = layer.Vec2("size", context.SpriteSize, Positive) / 2.f;
    // A radius larger than half a side is cut down to it, which rounds that side off completely.
    const auto radius = std::min({layer.Number("radius", 0, NotNegative), half.x, half.y});
    return [=](glm::vec2 point) {
        // Measured from the box on which the corners' centres lie. For a half size of 10 and a
        // radius of 4, the point (10, 0) gives (4, -6), and so a distance of 4 + 0 - 4 = 0.
        const auto beyond = glm::abs(point) - half + radius;
        return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    };
}

Figure Circle(const Value& layer, const Context&)
{
    const auto radii = layer["radius"].Vec2(Positive);
    return [=](glm::vec2 point) {
        // Exact for a circle, and close to it near an ellipse's edge.
        const auto reach = glm::length(point / radii);
        const auto slope = glm::length(point / (radii * radii));
        // With both radii 10, the point (15, 0) has a reach of 1.5 and a slope of 0.15, which
        // gives 5. At the centre the slope is 0 and would divide by zero, so the depth is given
        // directly.
        return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
    };
}

Figure Polygon(const Value& layer, const Context&)
{
    return Filled(ReadPoints(layer["points"], 3));
}

Figure Star(const Value& layer, const Context&)
{
    const auto corners = 2 * layer.Integer("tips", 5, {2, 64});
    const auto outer = layer["radius"].Number(Positive);
    const auto inner = layer.Number("innerRadius", outer / 2, Positive);
    std::vector<glm::vec2> points;
    // Corners alternate between the radii, beginning with a tip straight up. Five tips make ten
    // corners, 36 degrees apart.
    for (int i = 0; i < corners; ++i)
        points.push_back(Heading(360.f * float(i) / float(corners)) * (i % 2 == 0 ? outer : inner));
    return Filled(points);
}

Figure Line(const Value& layer, const Context&)
{
    return Stroked(ReadPoints(layer["points"], 2), layer["width"].Number(Positive));
}

Figure Arc(const Value& layer, const Context&)
{
    const auto radius = layer["radius"].Number(Positive);
    const auto angles = layer["angles"].Vec2();
    std::vector<glm::vec2> points;
    // Runs from the first angle to the second without wrapping: 350 to 370 is a short arc over the
    // top, but 350 to 10 goes the long way round.
    for (int i = 0; i <= EdgesPerArc; ++i)
        points.push_back(Heading(glm::mix(angles[0], angles[1], float(i) / EdgesPerArc)) * radius);
    return Stroked(points, layer["width"].Number(Positive));
}

char32_t ReadCharacter(const Value& code)
{
    const auto& text = code.Text();
    if (text.size() == 1)
        return static_cast<unsigned char>(text[0]);
    if (!text.starts_with("U+") || text.find_first_not_of("0123456789ABCDEFabcdef", 2) != std::string::npos)
        code.Fail("expected one ASCII character, or a code such as U+F013");
    return static_cast<char32_t>(std::strtoul(text.c_str() + 2, nullptr, 16));
}

/// Centred, and fitted into a square, so that icons of one size look alike whatever their font's metrics.
Figure Glyph(const Value& layer, const Context& context)
{
    const auto size = layer["size"].Number(Positive);
    const Typeface typeface(context.Source, layer["font"], size);
    const auto code = ReadCharacter(layer["code"]);
    const auto outline = typeface.Shape(code);
    // Also turns away characters that draw nothing, whose bounds would give no scale.
    if (!typeface.Has(code) || outline.IsEmpty())
        layer["code"].Fail("the font has no such glyph");

    const auto [min, max] = outline.Bounds();
    const auto centre = (min + max) / 2.f;
    // Fits the longer side: a glyph of 20 by 10 at size 32 is scaled by 1.6 to 32 by 16.
    const auto scale = size / std::max(max.x - min.x, max.y - min.y);
    return [=](glm::vec2 point) { return outline.Distance(centre + point / scale) * scale; };
}

// Maps the names allowed in "shape" to their builders. A new shape needs a row here and a function
// with the same signature.
constexpr Option<Figure (*)(const Value&, const Context&)> Shapes[] = {
    {"panel", Panel}, {"circle", Circle}, {"polygon", Polygon}, {"star", Star},
    {"line", Line},   {"arc", Arc},       {"glyph", Glyph},
};

Figure Combine(Figure figure, const Value& layer, const Context& context)
{
    const auto read = [&](const Value& other) { return ReadFigure(other, context.Source, context.SpriteSize); };
    // Each function captures the figure so far by value, so assigning to the variable does not
    // make it call itself. Additions come first, so the cuts and limits that follow apply to them
    // as well.
    for (const auto& other : layer.OneOrMany("add"))
        figure = [a = figure, b = read(other)](glm::vec2 point) { return std::min(a(point), b(point)); };
    for (const auto& other : layer.OneOrMany("cut"))
        figure = [a = figure, b = read(other)](glm::vec2 point) { return std::max(a(point), -b(point)); };
    for (const auto& other : layer.OneOrMany("within"))
        figure = [a = figure, b = read(other)](glm::vec2 point) { return std::max(a(point), b(point)); };
    return figure;
}

} // namespace

Figure Place(Figure figure, const Value& layer)
{
    const auto at = layer.Vec2("at", {});
    const auto up = Heading(layer.Number("rotate", 0));
    const auto scale = layer.Number("scale", 1, Positive);
    const auto grow = layer.Number("grow", 0);
    const auto stroke = layer.Number("stroke", 0, Positive);
    // Moves the point the opposite way instead of moving the figure. Rotated by 90 degrees, the
    // figure is asked about its top when the point lies to the right. The distance is scaled back
    // to pixels before growing and stroking, so this layer's scale does not affect those widths.
    return [=](glm::vec2 point) {
        point = (point - at) / scale;
        const auto distance = figure({point.x * up.y - point.y * up.x, glm::dot(point, up)}) * scale - grow;
        return stroke > 0 ? std::abs(distance) - stroke / 2 : distance;
    };
}

Figure ReadFigure(const Value& layer, Recipe& recipe, glm::vec2 spriteSize)
{
    const Context context{recipe, spriteSize};
    auto figure = Place(Combine(layer["shape"].Choose(Shapes)(layer, context), layer, context), layer);
    if (!layer.Flag("mirror"))
        return figure;
    // Mirrors after placement, about the line x = 0: a figure placed at x = 10 gets a twin at -10.
    return [figure](glm::vec2 point) { return std::min(figure(point), figure({-point.x, point.y})); };
}

} // namespace Forge
