#pragma once

#include "Engine/Backend/Gl/GlHandle.h"
#include "Engine/Graphics/Meshes/Mesh.h"

/// The device's copy of a mesh.
///
/// Its triangles are there twice: as they are, and as a *hull*, in which the vertices that share a place are one.
/// A hull has no cracks to show when an outline swells it, and takes a fraction of the work to draw as a shadow.
class GlMesh {
public:
    explicit GlMesh(const Mesh& mesh);

    /// Tells the bound vertex array what a mesh's vertices are like.
    static void DescribeVertex();
    /// Puts its buffers into the bound vertex array.
    void Bind() const;

    /// 0 for a rigid mesh, else 1, 2 or 4: as few as its vertices need.
    int BonesPerVertex() const { return _bonesPerVertex; }
    /// Add it to a sub-mesh's first index to draw the hull.
    std::uint32_t HullOffset() const { return _hullOffset; }

private:
    GlBuffer _vertices;
    GlBuffer _indices;
    int _bonesPerVertex = 0;
    std::uint32_t _hullOffset = 0;
};
