#pragma once

#include "Engine/Navigation/NavMeshBuilder.h"

#include <memory>

class dtNavMeshQuery;

/// A point on a navigation mesh, and the polygon that it lies in.
struct NavPoint {
    Vec3 position;
    unsigned polygon = 0;
};

/// The ground that can be walked on, as convex polygons. Never empty.
class NavMesh {
public:
    /// Throws `std::runtime_error` when the geometry has no ground.
    NavMesh(const NavGeometry& geometry, const NavMeshSettings& settings);

    /// However far away the point is, and even when it is no number.
    NavPoint Nearest(Vec3 point) const;

    dtNavMesh& Polygons() const { return *_polygons; }
    dtNavMeshQuery& Query() const { return *_query; }

private:
    /// Roofs and the insides of solid props are flat too, but an agent put there could never leave.
    void DropIslands(const std::vector<Vec3>& anchors);

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _polygons;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
};
