#include "assetforge/Scenery/SceneryBaker.h"

#include "assetforge/Models/Glb.h"
#include "assetforge/Recipes/Recipe.h"
#include "assetforge/Scenery/Ground.h"
#include "assetforge/Scenery/Layout.h"

#include <fmt/core.h>

#include <utility>

namespace Forge {
namespace {

/// In metres. Each tile is a draw call, and only those in view are drawn.
constexpr glm::vec2 TileSize{6, 8};

/// What casts no shadow is too small and too many to be worth an object for each copy.
Mesh TakeLitter(Scenery& props)
{
    Mesh litter;
    for (auto& prop : props) {
        if (prop.CastsShadows)
            continue;
        for (const auto& placement : std::exchange(prop.Copies, {})) {
            auto copy = prop.Shape;
            Transform(copy, placement.Matrix());
            litter.insert(litter.end(), copy.begin(), copy.end());
        }
    }
    return litter;
}

void AddAsTiles(Scenery& scenery, const Mesh& ground)
{
    std::map<std::pair<int, int>, Mesh> tiles;
    for (const auto& face : ground) {
        const auto corner = face.Corners[0].Position;
        const glm::ivec2 tile(glm::round(glm::vec2(corner.x, corner.z) / TileSize));
        tiles[{tile.x, tile.y}].push_back(face);
    }
    for (auto& [tile, mesh] : tiles)
        scenery.push_back({.Name = fmt::format("Ground {},{}", tile.first, tile.second),
                           .Shape = std::move(mesh),
                           .CastsShadows = false,
                           .Copies = {Placement()}});
}

} // namespace

Scenery BuildScenery(const Value& root)
{
    const auto palette = Palette().With(root);
    auto scenery = LayOutProps(root, palette);
    const Areas areas(root, scenery);
    // A faulty area is reported even while nothing uses it.
    for (const auto& area : root.Members("areas"))
        areas.Read(area);

    auto ground = BuildGround(root["ground"], areas, palette);
    // Litter is drawn first, so that the ground under it need not be shaded.
    const auto litter = TakeLitter(scenery);
    ground.insert(ground.begin(), litter.begin(), litter.end());
    std::erase_if(scenery, [](const Prop& prop) { return prop.Copies.empty(); });
    AddAsTiles(scenery, ground);
    return scenery;
}

Products BakeScenery(Recipe& recipe)
{
    return {{".glb", EncodeGlb(recipe.Title(), BuildScenery(recipe.Root()))}};
}

} // namespace Forge
