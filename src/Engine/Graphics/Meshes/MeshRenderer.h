#pragma once

#include "Engine/Graphics/Meshes/Mesh.h"
#include "Engine/Graphics/Renderer.h"

/// Draws a mesh at its transform. All that share a mesh and a material are drawn in one call.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Mesh> GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh) { _mesh = mesh; }

    /// Appends the matrices that take its vertices into the world: one for each bone, or just one for a rigid mesh.
    /// Only for a renderer that has a mesh.
    virtual void AppendPose(std::vector<Mat4>& matrices) const;

    /// Holds all of it, as it is posed now. Empty without a mesh.
    Bounds WorldBounds() const;

    void Submit(MeshQueue& queue) const final;

private:
    Ref<Mesh> _mesh;
};
