/*
 * Gathers triangles over a shared list of points and works out their normals. Lofts and caps both
 * go through AddTriangle, which finds each corner's index in a map of small grid cells. The map
 * remembers where points were when they were added, so all triangles should be in place before
 * Points are moved. CornerNormals reads the points as they are now.
 */
#include "assetforge/Models/Solid.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>

namespace Forge {
namespace {

/// In metres.
constexpr double WeldDistance = 1e-5;

glm::vec3 DirectionOf(glm::vec3 vector)
{
    const auto length = glm::length(vector);
    // A vector of no length gets an arbitrary direction, as dividing by zero would spread NaN into
    // the normals.
    return length > 0 ? vector / length : glm::vec3(0, 1, 0);
}

} // namespace

void Solid::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c)
{
    const std::array corners{IndexOf(a), IndexOf(b), IndexOf(c)};
    if (corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0])
        Triangles.push_back(corners);
}

void Solid::AddLoft(const std::vector<Ring>& rings)
{
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const auto& below = rings[level - 1];
        const auto& above = rings[level];
        for (std::size_t i = 1; i < below.size(); ++i) {
            // Both halves of the quad share the diagonal from below[i - 1] to above[i] and turn
            // the same way.
            AddTriangle(below[i - 1], below[i], above[i]);
            AddTriangle(below[i - 1], above[i], above[i - 1]);
        }
    }
}

void Solid::AddCaps(const std::vector<Ring>& rings)
{
    const auto& bottom = rings.front();
    const auto& top = rings.back();
    for (std::size_t i = 2; i < bottom.size(); ++i) {
        // The bottom fan turns the other way from the top one, so that it faces down. A ring's
        // repeated last point only yields a triangle that is dropped.
        AddTriangle(bottom[0], bottom[i], bottom[i - 1]);
        AddTriangle(top[0], top[i - 1], top[i]);
    }
}

std::vector<glm::vec3> Solid::CornerNormals(float creaseDegrees) const
{
    // Weighted by area, a broad face stays flat and its narrow bevel takes all the curve; weighted by angle, it does
    // not matter which way a quad was split.
    std::vector<std::vector<glm::vec3>> weightedFacesAt(Points.size());
    std::vector<glm::vec3> faceNormals;
    for (const auto& triangle : Triangles) {
        const auto area =
            glm::cross(Points[triangle[1]] - Points[triangle[0]], Points[triangle[2]] - Points[triangle[0]]);
        faceNormals.push_back(DirectionOf(area));
        for (int corner = 0; corner < 3; ++corner) {
            const auto edge = [&](int step) {
                return DirectionOf(Points[triangle[(corner + step) % 3]] - Points[triangle[corner]]);
            };
            // Rounding can take the dot product just past 1, where the arc cosine is NaN.
            const auto angle = std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.f, 1.f));
            weightedFacesAt[triangle[corner]].push_back(area * angle);
        }
    }

    constexpr float Tolerance = 1e-4f;
    // Cosines fall as angles grow: at 50 degrees the limit is about 0.64, so faces 45 degrees
    // apart (0.71) blend and square ones (0) do not. The tolerance keeps flat neighbours together
    // at a crease of 0.
    const auto threshold = std::cos(glm::radians(creaseDegrees)) - Tolerance;
    std::vector<glm::vec3> normals;
    for (std::size_t face = 0; face < Triangles.size(); ++face) {
        for (const auto point : Triangles[face]) {
            glm::vec3 sum(0);
            for (const auto& neighbour : weightedFacesAt[point])
                if (glm::dot(DirectionOf(neighbour), faceNormals[face]) >= threshold)
                    sum += neighbour;
            normals.push_back(DirectionOf(sum));
        }
    }
    return normals;
}

int Solid::IndexOf(glm::vec3 point)
{
    // Coordinates are rounded to the nearest cell, so 0.000008 and 0.000012 both fall in cell 1.
    // The first point to reach a cell sets the position.
    const auto cell = [](float coordinate) { return std::lround(coordinate / WeldDistance); };
    const auto [entry, isNew] =
        _indices.try_emplace({cell(point.x), cell(point.y), cell(point.z)}, static_cast<int>(Points.size()));
    if (isNew)
        Points.push_back(point);
    return entry->second;
}

} // namespace Forge
