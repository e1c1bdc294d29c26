/*
 * Poses a mesh by its bones, either as matrices for the queue or, in `BakeMesh`, worked into the
 * vertices themselves. Both use `AppendPose`, so a baked copy matches what is drawn.
 */
#include "Engine/Graphics/Meshes/SkinnedMeshRenderer.h"

#include "Engine/Engine.h"

REGISTER_TYPE(SkinnedMeshRenderer);

namespace {

Mat4 Blend(std::span<const Mat4> pose, const BoneWeights& vertex)
{
    Mat4 blended(0);
    for (int slot = 0; slot < vertex.weights.length(); ++slot)
        blended += pose[vertex.bones[slot]] * vertex.weights[slot];
    return blended;
}

/// Any direction along the surface, for a mesh that has no tangents of its own.
Vec4 AnyTangent(Vec3 normal)
{
    // The axis must not be nearly parallel to the normal, or the cross product shrinks to nothing:
    // a normal of (0, 1, 0) takes `Forward`.
    return {Normalized(glm::cross(normal, std::abs(normal.y) < 0.9f ? Axis::Up : Axis::Forward)), 1};
}

} // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type)
{
    type.Base<MeshRenderer>();
    // What hangs on a bone that it lacks stays at the renderer, unposed.
    type.Field("bones", &SkinnedMeshRenderer::_bones).With(Optional{});
    type.Field("rootBone", &SkinnedMeshRenderer::_rootBone).With(Optional{});
}

void SkinnedMeshRenderer::AppendPose(std::vector<Mat4>& matrices) const
{
    if (!GetMesh()->IsSkinned())
        return MeshRenderer::AppendPose(matrices);

    const std::vector<Mat4>& bindPoses = GetMesh()->Data().bindPoses;
    // Goes by the bind poses, not by `_bones`, so that the matrices match the bone numbers in the
    // skin even when bones are missing.
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        const Transform* bone = i < _bones.size() ? _bones[i].Get() : nullptr;
        matrices.push_back(bone ? bone->LocalToWorld() * bindPoses[i] : GetTransform().LocalToWorld());
    }
}

void SkinnedMeshRenderer::BakeMesh(Mesh& target) const
{
    MeshData data = GetMesh()->Data();
    std::vector<Mat4> pose;
    AppendPose(pose);
    // The pose leads into the world; this brings it back into the renderer's own space, so the
    // copy can be drawn at the same transform.
    const Mat4 worldToLocal = glm::inverse(GetTransform().LocalToWorld());
    for (Mat4& matrix : pose)
        matrix = worldToLocal * matrix;

    if (data.tangents.empty())
        std::ranges::transform(data.normals, std::back_inserter(data.tangents), &AnyTangent);
    for (std::size_t i = 0; i < data.skin.size(); ++i) {
        const Mat4 matrix = Blend(pose, data.skin[i]);
        // Directions take no translation, so only the upper 3×3 part turns them.
        const glm::mat3 turn(matrix);
        data.positions[i] = matrix * Vec4(data.positions[i], 1);
        data.normals[i] = Normalized(turn * data.normals[i]);
        data.tangents[i] = {Normalized(turn * Vec3(data.tangents[i])), data.tangents[i].w};
    }
    // With the skin gone the target counts as rigid and is not posed a second time.
    data.skin.clear();
    data.bindPoses.clear();
    target.SetData(std::move(data));
}
