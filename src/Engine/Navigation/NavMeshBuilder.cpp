/*
 * Builds a navigation mesh of a single tile from loose triangles, with Recast for the shapes and
 * Detour for the result. The stages of the builder depend on each other's order: the floor is
 * found, traced into polygons with finer heights, lowered to where feet belong, and stored. A
 * stage that fails throws, and the owning pointers free what was made until then.
 */
#include "Engine/Navigation/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace {

constexpr float CellHeight = 0.05f;
/// Beyond this a build takes many seconds and hundreds of megabytes.
constexpr double MaxCells = 8e6;
/// In cells, or square cells.
constexpr int SmallestRegion = 16;
// Regions smaller than this are merged into a neighbour where possible. Being counted in cells, it
// shrinks with them: 400 cells of 0.25 cover 25 square units.
constexpr int MergedRegion = 400;
constexpr int LongestEdge = 48;
constexpr float EdgeTolerance = 1.1f;
/// In world units.
constexpr float HeightSampleSpacing = 2;
constexpr float HeightTolerance = 0.1f;

constexpr const char* NoGround = "The navigation geometry has no ground to walk on";

// Recast and Detour report failure by what they return; this turns it into an exception.
void Require(bool condition, const char* fault = "The navigation mesh could not be built")
{
    if (!condition)
        throw std::runtime_error(fault);
}

template <class T>
auto Own(T* made, void (*release)(T*))
{
    Require(made);
    return std::unique_ptr<T, void (*)(T*)>(made, release);
}

/// Turns triangles into voxels, the voxels' walkable tops into outlines, and those into convex polygons.
class Builder {
public:
    explicit Builder(const NavMeshSettings& settings) : _settings(settings) {}

    void FindFloor(const NavGeometry& geometry)
    {
        const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
        CreateGrid(geometry.bounds, *solid);

        const float* corners = &geometry.corners[0].x;
        const int cornerCount = static_cast<int>(geometry.corners.size());
        std::vector<int> indices(cornerCount);
        // Triangles share no corners, so the index list that Recast wants is simply 0, 1, 2 and so
        // on.
        std::iota(indices.begin(), indices.end(), 0);
        std::vector<unsigned char> areas(cornerCount / 3);
        // Triangles that are too steep keep area 0 but are still rasterized below, so they stand
        // as obstacles.
        rcMarkWalkableTriangles(&_context, _settings.maxSlope, corners, cornerCount, indices.data(), cornerCount / 3,
                                areas.data());
        Require(rcRasterizeTriangles(&_context, corners, areas.data(), cornerCount / 3, *solid, _step));

        // The order matters: the first filter makes low obstacles such as kerbs walkable, and the
        // next two then take away ledges and places without headroom.
        rcFilterLowHangingWalkableObstacles(&_context, _step, *solid);
        rcFilterLedgeSpans(&_context, _headroom, _step, *solid);
        rcFilterWalkableLowHeightSpans(&_context, _headroom, *solid);
        Require(rcBuildCompactHeightfield(&_context, _headroom, _step, *solid, *_floor));
        // Keeps an agent's centre its radius away from walls and edges. Rounding up never brings
        // it closer: 0.5 over cells of 0.2 is 2.5, so 3 cells go.
        Require(rcErodeWalkableArea(&_context, Math::CeilToInt(_settings.agentRadius / _settings.cellSize), *_floor));
    }

    void TracePolygons()
    {
        const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
        // The regions are grown from this distance field, so it has to come first.
        Require(rcBuildDistanceField(&_context, *_floor));
        Require(rcBuildRegions(&_context, *_floor, 0, SmallestRegion, MergedRegion));
        Require(rcBuildContours(&_context, *_floor, EdgeTolerance, LongestEdge, *outlines));
        // Steep, cramped or narrow geometry can lose all its floor by now, which deserves a
        // clearer message than a failed build.
        Require(outlines->nconts > 0, NoGround);
        Require(rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons));
        Require(rcBuildPolyMeshDetail(&_context, *_polygons, *_floor, HeightSampleSpacing, HeightTolerance, *_heights));
        // Queries skip a polygon whose flags are 0, so all start at 1 and NavMesh::DropIslands
        // later clears the unreachable ones.
        std::fill_n(_polygons->flags, _polygons->npolys, 1);
    }

    /// Recast puts a floor at the top of its voxel, and height samples one voxel above that. Feet belong on the floor.
    void SettleOnFloor()
    {
        // Polygon corners are counted from this origin, so moving it moves them all, while the
        // height samples are in world units and move one by one. A floor at 0 fills the voxel from
        // -0.025 to 0.025: its polygon comes down from 0.025 and its samples from 0.075, both to
        // 0.
        _polygons->bmin[1] -= CellHeight / 2;
        for (int i = 0; i < _heights->nverts; ++i)
            _heights->verts[i * 3 + 1] -= CellHeight * 1.5f;
    }

    void Store(dtNavMesh& mesh) const
    {
        dtNavMeshCreateParams tile{};
        tile.verts = _polygons->verts;
        tile.vertCount = _polygons->nverts;
        tile.polys = _polygons->polys;
        tile.polyAreas = _polygons->areas;
        tile.polyFlags = _polygons->flags;
        tile.polyCount = _polygons->npolys;
        tile.nvp = _polygons->nvp;
        tile.detailMeshes = _heights->meshes;
        tile.detailVerts = _heights->verts;
        tile.detailVertsCount = _heights->nverts;
        tile.detailTris = _heights->tris;
        tile.detailTriCount = _heights->ntris;
        // These three are in world units, unlike the voxel counts that Recast was given.
        tile.walkableHeight = _settings.agentHeight;
        tile.walkableRadius = _settings.agentRadius;
        tile.walkableClimb = _settings.stepHeight;
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        tile.cs = _settings.cellSize;
        tile.ch = CellHeight;
        tile.buildBvTree = true;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size));
        // The data is a packed copy of the arrays above, and the flag hands it to the mesh to
        // free, so the mesh outlives the builder.
        Require(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
    }

private:
    void CreateGrid(Bounds bounds, rcHeightfield& solid)
    {
        // A NaN in the bounds fails this comparison as well.
        Require(glm::all(glm::lessThanEqual(bounds.min, bounds.max)), NoGround);
        const Vec3 cells = glm::ceil(bounds.Size() / _settings.cellSize);
        // Geometry with no extent along x or z, such as one upright wall, comes to zero cells.
        Require(cells.x * cells.z > 0, NoGround);
        // Checked before the casts to int, which it keeps in range. An area of 500 by 500 makes 4
        // million cells at a cell size of 0.25, but 16 million at 0.125, which is refused.
        Require(cells.x * cells.z <= MaxCells, "The navigation geometry is too large: limit the surface's size");

        // A floor at a round height then lies in the middle of a voxel, where rounding cannot tip it either way.
        bounds.min.y = (std::floor(bounds.min.y / CellHeight) - 0.5f) * CellHeight;
        bounds.max.y += CellHeight;
        Require(rcCreateHeightfield(&_context, solid, static_cast<int>(cells.x), static_cast<int>(cells.z),
                                    &bounds.min.x, &bounds.max.x, _settings.cellSize, CellHeight));
    }

    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    // Stays ahead of the two voxel counts, whose initializers read it.
    NavMeshSettings _settings;
    // Rounded up so that no ceiling is too low: a height of 1.83 needs 37 voxels, not 36.
    int _headroom = Math::CeilToInt(_settings.agentHeight / CellHeight);
    int _step = Math::RoundToInt(_settings.stepHeight / CellHeight);
    // False turns off Recast's logging and timers.
    rcContext _context{false};
    Owned<rcCompactHeightfield> _floor = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcPolyMesh> _polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    Owned<rcPolyMeshDetail> _heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
};

} // namespace

void NavMeshSettings::Describe(TypeBuilder<NavMeshSettings>& type)
{
    // Metres, but for the slope.
    type.Field("agentRadius", &NavMeshSettings::agentRadius).With(Range{0, 10});
    type.Field("agentHeight", &NavMeshSettings::agentHeight).With(Range{0.1, 100});
    type.Field("stepHeight", &NavMeshSettings::stepHeight).With(Range{0, 10});
    type.Field("maxSlope", &NavMeshSettings::maxSlope).With(Range{0, 90});
    // Each halving makes the build four times as slow and as large.
    type.Field("cellSize", &NavMeshSettings::cellSize).With(Range{0.1, 10});
    // Each number keeps its own range above; this one spans them all, for a field that holds the settings.
    type.With(Range{0, 100});
    type.Check(&NavMeshSettings::Check);
}

void NavMeshSettings::Check() const
{
    // The build divides by cellSize, so it cannot be 0, while a radius of 0 merely trims nothing
    // from the floor.
    if (cellSize <= 0 || agentHeight <= 0 || agentRadius < 0 || stepHeight < 0)
        throw std::invalid_argument("cellSize and agentHeight must be positive, and no size may be negative");
}

// The order of the corners counts: the cross product of b - a and c - a must point up, or the
// triangle is not taken for ground.
void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c)
{
    for (const Vec3& corner : {a, b, c}) {
        corners.push_back(corner);
        bounds.Include(corner);
    }
}

void BuildNavPolygons(const NavGeometry& geometry, const NavMeshSettings& settings, dtNavMesh& mesh)
{
    Builder builder(settings);
    builder.FindFloor(geometry);
    builder.TracePolygons();
    builder.SettleOnFloor();
    // The mesh is first touched here, so a failure in an earlier stage leaves it as it was.
    builder.Store(mesh);
}
