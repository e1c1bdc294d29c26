#pragma once

// Small helpers that artists put in a scene while they prepare a skinned character.

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"

/// Works out the matrix from this object's space into a bone's.
class BoneTest final : public Component {
public:
    static void Describe(TypeBuilder<BoneTest>& type);

    Ref<Transform> bone;
    /// As it was at the start.
    Mat4 bindPose;
    /// As it is in this frame.
    Mat4 pose;

private:
    void OnStart() override { bindPose = ToBone(); }
    void OnUpdate() override { pose = ToBone(); }

    Mat4 ToBone() const;
};

/// When it starts, puts a copy of a skinned renderer at the root of the scene and hides the original. The bones stay
/// where they are, and move the copy.
class ExtractSkinnedMeshToScene final : public Component {
public:
    static void Describe(TypeBuilder<ExtractSkinnedMeshToScene>& type);

    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    /// Left empty, the nearest one above the renderer.
    Ref<Animator> animatorToCopy;

private:
    void OnStart() override;

    SceneObject& CopyRenderer() const;
    void CopyAnimator(SceneObject& copy) const;
};

struct MeshInfo {
    static void Describe(TypeBuilder<MeshInfo>& type);

    Ref<Mesh> mesh;
    /// Has the bones in the order that the mesh expects.
    Ref<SkinnedMeshRenderer> meshRenderer;
};

namespace SkinnedMeshUpdater {

/// Gives a renderer another mesh, and reorders its own bones, by name, to suit. A bone that it lacks is left empty.
void SetMeshWithBones(SkinnedMeshRenderer& meshRenderer, const MeshInfo& meshInfo);

} // namespace SkinnedMeshUpdater
