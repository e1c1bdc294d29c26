/*
 * Paints figures onto a grid of pixels with straight alpha. Paint derives the shadow, outline and
 * lip from one distance function by shifting it, subtracting from it or taking minima, then hands
 * each to Fill from back to front. Fill measures the distance at every pixel's centre, turns it
 * into coverage and blends the ink by it. Colours come from ReadInk as functions of the point, so
 * flat colours, gradients and rendered portraits take the same path.
 */
#include "assetforge/Sprites/Canvas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>

namespace Forge {
namespace {

/// The figure with the trail it leaves when dragged down: the side of a thick button, seen from the front.
Figure WithLip(const Figure& figure, float depth)
{
    constexpr float PixelsPerStep = 2;
    // A depth of 5 takes 3 steps of 1.67 pixels. A depth of 0 takes none, which returns the figure
    // as it is.
    const auto steps = static_cast<int>(std::ceil(depth / PixelsPerStep));
    return [=](glm::vec2 point) {
        auto distance = figure(point);
        for (int step = 1; step <= steps; ++step)
            distance = std::min(distance, figure(point + glm::vec2(0, depth * float(step) / float(steps))));
        // With y up, looking above the point is the same as moving the figure down.
        return distance;
    };
}

/// Remembers the figure's distances at whole-pixel steps: lips, outlines and shadows ask for the same ones many times.
Figure Cached(const Figure& figure, glm::ivec2 size)
{
    Grid<float> distances(size);
    // The centre of the first pixel, worked out as in Fill. The two must agree, or the lookups
    // below miss the grid.
    const auto origin = 0.5f - glm::vec2(size) / 2.f;
    distances.ForEach([&](glm::ivec2 at) { distances[at] = figure(origin + glm::vec2(at)); });
    return [=](glm::vec2 point) {
        const glm::ivec2 at(point - origin);
        // Points between pixel centres or off the canvas, as a shifted shadow may ask for, go to
        // the figure itself.
        return distances.Contains(at) && glm::vec2(at) == point - origin ? distances[at] : figure(point);
    };
}

glm::vec4 Over(glm::vec4 below, glm::vec4 above)
{
    const auto alpha = above.a + below.a * (1 - above.a);
    // Dividing by the joint alpha keeps it straight: half over half gives 0.75, with the upper
    // colour weighing 2/3. Both alphas must not be 0, which Fill ensures by skipping clear ink.
    return {glm::mix(glm::vec3(below), glm::vec3(above), above.a / alpha), alpha};
}

} // namespace

void Canvas::Paint(const Figure& figure, const Value& layer, const Palette& palette, const Ink& ink)
{
    static constexpr Option<Blend> blends[] = {{"over", Blend::Over}, {"atop", Blend::Atop}, {"erase", Blend::Erase}};
    const auto blend = layer.Find("blend") ? layer["blend"].Choose(blends) : Blend::Over;
    const auto lip = layer.Find("lip");
    const auto outline = layer.Find("outline");

    const auto face = Cached(figure, _pixels.Size());
    const auto body = WithLip(face, lip ? (*lip)["depth"].Number({0, 256}) : 0);
    const auto outlineWidth = outline ? (*outline)["width"].Number(Positive) : 0;
    const auto silhouette = [&](glm::vec2 point) { return body(point) - outlineWidth; };

    if (const auto shadow = layer.Find("shadow")) {
        const auto offset = shadow->Vec2("offset", {});
        Fill([&](glm::vec2 point) { return silhouette(point - offset); }, ReadInk((*shadow)["color"], palette), blend,
             shadow->Number("blur", 0, NotNegative));
    }
    if (outline)
        Fill(silhouette, ReadInk((*outline)["color"], palette), blend);
    if (lip)
        Fill(body, ReadInk((*lip)["color"], palette), blend);
    Fill(face, ink ? ink : ReadInk(layer["color"], palette), blend, layer.Number("blur", 0, NotNegative));
}

Canvas::Ink Canvas::ReadInk(const Value& color, const Palette& palette)
{
    if (color.IsText())
        return [flat = palette.Color(color)](glm::vec2) { return flat; };

    std::vector<glm::vec4> stops;
    for (const auto& stop : color["colors"].Items(2))
        stops.push_back(palette.Color(stop));
    const auto from = color.Vec2("from", {});
    const auto radius = color.Number("radius", 0, Positive);
    // A radius of 0 means a linear gradient, which needs a "to". For a radial one this vector just
    // has to pass the check for length.
    const auto along = radius > 0 ? glm::vec2(radius, 0) : color["to"].Vec2() - from;
    if (along == glm::vec2(0))
        color.Fail("the gradient has no length");

    return [=](glm::vec2 point) {
        const auto progress =
            radius > 0 ? glm::distance(point, from) / radius : glm::dot(point - from, along) / glm::dot(along, along);
        // Points beyond either end keep the end's colour. With three stops, a progress of 0.75 is
        // position 1.5, halfway between the second and the third.
        const auto position = std::clamp(progress, 0.f, 1.f) * float(stops.size() - 1);
        const auto first = std::min(static_cast<std::size_t>(position), stops.size() - 2);
        return glm::mix(stops[first], stops[first + 1], position - float(first));
    };
}

void Canvas::Fill(const Figure& figure, const Ink& ink, Blend blend, float blur)
{
    _pixels.ForEach([&](glm::ivec2 at) {
        const auto point = glm::vec2(at) + 0.5f - glm::vec2(_pixels.Size()) / 2.f;
        const auto depth = -figure(point);
        auto color = ink(point);
        // Either way an edge through the pixel's centre gives half coverage. Without blur the
        // change takes one pixel, which smooths the edge.
        color.a *= blur > 0 ? glm::smoothstep(-blur, blur, depth) : std::clamp(depth + 0.5f, 0.f, 1.f);
        if (color.a == 0)
            return;

        auto& pixel = _pixels[at];
        switch (blend) {
        case Blend::Over: pixel = Over(pixel, color); break;
        // Keeps the pixel's own alpha, so the ink shows just where something is already painted.
        case Blend::Atop: pixel = {glm::mix(glm::vec3(pixel), glm::vec3(color), color.a), pixel.a}; break;
        case Blend::Erase: pixel.a *= 1 - color.a; break;
        }
    });
}

} // namespace Forge
