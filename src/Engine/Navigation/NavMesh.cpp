#include "Engine/Navigation/NavMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

static_assert(std::is_same_v<dtPolyRef, decltype(NavPoint::polygon)>);

constexpr int SearchNodes = 256;
/// How far the quick search for the nearest point looks.
constexpr float NearbyRange = 2;

const dtMeshTile& OnlyTile(const dtNavMesh& mesh)
{
    return *mesh.getTile(0);
}

float Area(const dtMeshTile& tile, const dtPoly& polygon)
{
    const auto corner = [&](int index) { return glm::make_vec3(&tile.verts[polygon.verts[index] * 3]); };
    float area = 0;
    for (int i = 2; i < polygon.vertCount; ++i)
        area += glm::length(glm::cross(corner(i - 1) - corner(0), corner(i) - corner(0))) / 2;
    return area;
}

/// For each polygon, the index of the first one that it is connected to.
std::vector<int> FindIslands(const dtMeshTile& tile)
{
    constexpr int Unseen = -1;
    std::vector<int> islands(tile.header->polyCount, Unseen);
    std::vector<int> open;
    for (int first = 0; first < tile.header->polyCount; ++first) {
        open.push_back(first);
        while (!open.empty()) {
            const int index = open.back();
            open.pop_back();
            if (islands[index] != Unseen)
                continue;
            islands[index] = first;
            // Neighbours are counted from 1, with 0 for a wall.
            for (const int neighbour : std::span(tile.polys[index].neis, tile.polys[index].vertCount)) {
                if (neighbour != 0)
                    open.push_back(neighbour - 1);
            }
        }
    }
    return islands;
}

int LargestIsland(const dtMeshTile& tile, const std::vector<int>& islands)
{
    std::vector<float> areas(islands.size());
    for (std::size_t i = 0; i < islands.size(); ++i)
        areas[islands[i]] += Area(tile, tile.polys[i]);
    return static_cast<int>(std::ranges::max_element(areas) - areas.begin());
}

/// A point that the queries can take, as near to the one asked for as may be. Far from the mesh, the rounding of the
/// queries' arithmetic goes wild, and a point that is not a number or infinitely far has no nearest polygon at all.
Vec3 WithinReach(const dtMeshTile& tile, Vec3 point)
{
    constexpr float Margin = 100;
    const Vec3 low = glm::make_vec3(tile.header->bmin) - Margin;
    const Vec3 high = glm::make_vec3(tile.header->bmax) + Margin;
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] =
            std::isfinite(point[axis]) ? std::clamp(point[axis], low[axis], high[axis]) : (low[axis] + high[axis]) / 2;
    }
    return point;
}

} // namespace

NavMesh::NavMesh(const NavGeometry& geometry, const NavMeshSettings& settings)
    : _polygons(dtAllocNavMesh(), dtFreeNavMesh), _query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery)
{
    BuildNavPolygons(geometry, settings, *_polygons);
    if (dtStatusFailed(_query->init(_polygons.get(), SearchNodes)))
        throw std::bad_alloc();
    DropIslands(geometry.anchors);
}

NavPoint NavMesh::Nearest(Vec3 wanted) const
{
    const Vec3 point = WithinReach(OnlyTile(*_polygons), wanted);
    const dtQueryFilter filter;
    const Vec3 range(NearbyRange);
    NavPoint nearest;
    _query->findNearestPoly(&point.x, &range.x, &filter, &nearest.polygon, &nearest.position.x);
    if (nearest.polygon != 0 && glm::distance(nearest.position, point) <= NearbyRange)
        return nearest;

    const dtMeshTile& tile = OnlyTile(*_polygons);
    float smallestGap = Math::Infinity;
    for (int i = 0; i < tile.header->polyCount; ++i) {
        if (tile.polys[i].flags == 0)
            continue;
        NavPoint candidate{.polygon = _polygons->getPolyRefBase(&tile) | i};
        _query->closestPointOnPoly(candidate.polygon, &point.x, &candidate.position.x, nullptr);
        if (const float gap = glm::distance(candidate.position, point); gap < smallestGap) {
            smallestGap = gap;
            nearest = candidate;
        }
    }
    return nearest;
}

void NavMesh::DropIslands(const std::vector<Vec3>& anchors)
{
    const dtMeshTile& tile = OnlyTile(*_polygons);
    const std::vector<int> islands = FindIslands(tile);
    std::vector<bool> isKept(islands.size());
    for (const Vec3& anchor : anchors)
        isKept[islands[_polygons->decodePolyIdPoly(Nearest(anchor).polygon)]] = true;
    if (anchors.empty())
        isKept[LargestIsland(tile, islands)] = true;

    // Every query passes over a polygon that has no flags.
    for (int i = 0; i < tile.header->polyCount; ++i) {
        if (!isKept[islands[i]])
            _polygons->setPolyFlags(_polygons->getPolyRefBase(&tile) | i, 0);
    }
}
