/*
 * Reshapes a solid's points in place, by how high each lies between the lowest and the highest.
 */
#include "assetforge/Models/Deform.h"

#include "assetforge/Recipes/Value.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Forge {

void Deform(Solid& solid, const Value& part, Dice& dice)
{
    const auto taper = part.Vec2("taper", {1, 1}, NotNegative);
    const auto bend = part.Vec2("bend", {});
    const auto jitter = part.Vec3("jitter", {}, NotNegative);
    if (solid.Points.empty())
        return;

    // These are copies, so the loop can move the points without changing the range.
    const auto [bottom, top] = std::ranges::minmax(solid.Points, {}, [](glm::vec3 point) { return point.y; });
    for (auto& point : solid.Points) {
        // A flat solid counts as all bottom, which neither taper nor bend changes.
        const auto height = top.y > bottom.y ? (point.y - bottom.y) / (top.y - bottom.y) : 0;
        const auto across =
            glm::vec2(point.x, point.z) * glm::mix(glm::vec2(1), taper, height) + bend * height * height;
        point = glm::vec3(across.x, point.y, across.y) + jitter * dice.SignedVector();
    }
}

} // namespace Forge
