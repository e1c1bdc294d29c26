/*
 * Hands its mesh to the queue, with a pose that a subclass can replace through `AppendPose`; the
 * bounds and the queue both go through that call, so they agree.
 */
#include "Engine/Graphics/Meshes/MeshRenderer.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Meshes/MeshQueue.h"

REGISTER_TYPE(MeshRenderer);

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::_mesh).With(Required{});
}

void MeshRenderer::AppendPose(std::vector<Mat4>& matrices) const
{
    matrices.push_back(GetTransform().LocalToWorld());
}

Bounds MeshRenderer::WorldBounds() const
{
    // Tested first because `AppendPose` may only be called with a mesh.
    if (!_mesh)
        return {};
    std::vector<Mat4> pose;
    AppendPose(pose);
    return _mesh->PosedBounds(pose);
}

void MeshRenderer::Submit(MeshQueue& queue) const
{
    queue.Add(*this);
}
