#include "assetforge/Portraits/Portrait.h"

#include "assetforge/Portraits/Staging.h"
#include "assetforge/Portraits/StudioLight.h"

namespace Forge {
namespace {

/// Along each side of a pixel.
constexpr int Samples = 3;
/// From the front, a little above and to one side.
constexpr glm::vec3 DefaultView{15, 205, 0};
/// The share of the sprite that the models fill, which leaves room for an outline.
constexpr float DefaultFill = 0.86f;

/// From the models' space to the grid of samples.
glm::mat4 Frame(const Mesh& mesh, glm::quat view, const Value& layer, glm::vec2 spriteSize)
{
    const auto toView = glm::mat4_cast(glm::conjugate(view));
    const Extent extent(mesh, toView);
    const auto room = layer.Vec2("size", spriteSize * DefaultFill, Positive) / glm::vec2(extent.Size());
    const auto zoom = layer.Number("zoom", std::min(room.x, room.y), Positive);
    const auto focus = layer.Find("focus") ? TransformPoint(toView, layer["focus"].Vec3()) : extent.Centre();
    const auto origin = glm::vec3(spriteSize / 2.f + layer.Vec2("at", {}), 0) - focus * zoom;
    return Placement{.Position = origin * float(Samples), .Scale = glm::vec3(zoom * Samples)}.Matrix() * toView;
}

/// From each sample to the nearest on the other side of the silhouette's edge, in samples; negative inside.
Grid<float> DistancesToEdge(const Grid<Fragment>& fragments)
{
    constexpr int Far = 1 << 14;
    const auto size = fragments.Size();
    const auto isInside = [&](glm::ivec2 at) { return fragments[at].Face != Fragment::NoFace; };
    const auto squared = [](glm::ivec2 way) { return way.x * way.x + way.y * way.y; };

    // Two sweeps, up and down, in which each sample takes a shorter way across from the neighbours already passed.
    Grid<glm::ivec2> ways(size, glm::ivec2(Far));
    for (const int direction : {1, -1}) {
        fragments.ForEach([&](glm::ivec2 forwards) {
            const auto at = direction > 0 ? forwards : size - 1 - forwards;
            for (const auto behind : {glm::ivec2(-1, 0), {-1, -1}, {0, -1}, {1, -1}}) {
                const auto step = behind * direction;
                if (!ways.Contains(at + step))
                    continue;
                const auto way = isInside(at) == isInside(at + step) ? ways[at + step] + step : step;
                if (squared(way) < squared(ways[at]))
                    ways[at] = way;
            }
        });
    }

    Grid<float> distances(size);
    distances.ForEach(
        [&](glm::ivec2 at) { distances[at] = (glm::length(glm::vec2(ways[at])) - 0.5f) * (isInside(at) ? -1 : 1); });
    return distances;
}

/// Looks a grid of pixels up by a point of the sprite. Its outermost pixels run on for ever.
template <class Pixel>
auto Lookup(Grid<Pixel> pixels)
{
    return [pixels = std::move(pixels)](glm::vec2 point) {
        return pixels[glm::clamp(glm::ivec2(point + glm::vec2(pixels.Size()) / 2.f), {0, 0}, pixels.Size() - 1)];
    };
}

} // namespace

Portrait RenderPortrait(const Value& layer, Recipe& recipe, const Palette& palette, glm::ivec2 spriteSize)
{
    const auto mesh = StageModels(layer["model"], recipe);
    const auto view = FromEuler(layer.Vec3("view", DefaultView));
    const StudioLight light(mesh, view, layer, palette);
    const auto fragments = Rasterize(mesh, Frame(mesh, view, layer, spriteSize), spriteSize * Samples);
    const auto fineDistances = DistancesToEdge(fragments);

    Grid<float> distances(spriteSize);
    Grid<glm::vec4> colors(spriteSize, glm::vec4(0));
    fragments.ForEach([&](glm::ivec2 at) {
        distances[at / Samples] += fineDistances[at] / (Samples * Samples * Samples);
        if (fragments[at].Face != Fragment::NoFace)
            colors[at / Samples] += glm::vec4(light.Shade(fragments[at]), 1);
    });
    colors.ForEach([&](glm::ivec2 at) { colors[at] /= std::max(colors[at].a, 1.f); });
    return {Lookup(std::move(distances)), Lookup(std::move(colors))};
}

} // namespace Forge
