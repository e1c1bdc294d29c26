#pragma once

#include "Engine/Graphics/Meshes/MeshRenderer.h"

/// Draws a mesh that follows a skeleton. Only the bones place it, not its own transform.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

    /// In the order of the mesh's bind poses. What hangs on a missing bone stays unposed at the renderer's transform.
    const std::vector<Ref<Transform>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { _bones = std::move(bones); }

    Ref<Transform> RootBone() const { return _rootBone; }
    void SetRootBone(Ref<Transform> bone) { _rootBone = bone; }

    /// Makes `target` a rigid copy of the mesh in its present pose, in this object's space and with tangents.
    void BakeMesh(Mesh& target) const;

    void AppendPose(std::vector<Mat4>& matrices) const override;

private:
    std::vector<Ref<Transform>> _bones;
    Ref<Transform> _rootBone;
};
