#pragma once

#include "Engine/Graphics/Bounds.h"
#include "Engine/Reflection/TypeBuilder.h"

/// Who is to walk on a navigation mesh, and how finely it is worked out.
struct NavMeshSettings {
    static void Describe(TypeBuilder<NavMeshSettings>& type);
    void Check() const;

    /// The margin kept from walls and edges.
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float stepHeight = 0.3f;
    /// Degrees.
    float maxSlope = 45;
    /// Halving it makes the build four times as slow.
    float cellSize = 0.25f;
};

/// What a navigation mesh is built from, in world space.
struct NavGeometry {
    /// Clockwise seen from outside.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);

    /// Three for each triangle.
    std::vector<Vec3> corners;
    /// What lies outside is left out.
    Bounds bounds;
    /// Only ground connected to one of these is kept; with none, the largest piece.
    std::vector<Vec3> anchors;
};

class dtNavMesh;

/// Fills `mesh` with polygons for every place where an agent could stand, reachable or not.
/// Throws `std::runtime_error` when there is no such place.
void BuildNavPolygons(const NavGeometry& geometry, const NavMeshSettings& settings, dtNavMesh& mesh);
