/*
 * Turns the renderers of a frame into a flat list of items, one for each sub-mesh, beside one
 * shared list of matrices. `Collect` empties both and has each visible renderer call back through
 * `Submit` into `Add` or `AddOutline`, which pose the mesh once and share that pose among its
 * sub-meshes.
 */
#include "Engine/Graphics/Meshes/MeshQueue.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Meshes/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

void MeshQueue::Collect(const Camera& camera)
{
    _items.clear();
    _poses.clear();
    Renderer::All().ForEach([&](const Renderer& renderer) {
        if (camera.SeesLayer(renderer.GetSceneObject().Layer()))
            renderer.Submit(*this);
    });
}

void MeshQueue::Add(const MeshRenderer& renderer)
{
    if (!renderer.GetMesh())
        return;
    const PropertyBlock& block = renderer.GetPropertyBlock();
    Item item = Pose(renderer);
    item.castsShadows = renderer.CastsShadows();
    for (; item.subMesh < item.mesh->Data().subMeshes.size(); ++item.subMesh) {
        item.material = renderer.GetMaterial(item.subMesh).Get();
        // The property block wins over the material, and each colour is decided by itself.
        item.color = block.TryGetColor(ColorProperty::Color).value_or(item.material->color);
        item.emission = block.TryGetColor(ColorProperty::Emission).value_or(item.material->emission);
        _items.push_back(item);
    }
}

void MeshQueue::AddOutline(const MeshRenderer& source, Color color, float width)
{
    if (!source.GetMesh() || width <= 0)
        return;
    Item item = Pose(source);
    item.material = Material::Default().Get();
    item.color = color;
    item.outlineWidth = width;
    // The rim reaches beyond the mesh by `width`, so the box grows by as much on every side.
    item.worldBounds = {item.worldBounds.min - width, item.worldBounds.max + width};
    for (; item.subMesh < item.mesh->Data().subMeshes.size(); ++item.subMesh)
        _items.push_back(item);
}

MeshQueue::Item MeshQueue::Pose(const MeshRenderer& renderer)
{
    Item item;
    item.mesh = renderer.GetMesh().Get();
    // An index rather than a pointer, since later appends may move the list. With 10 matrices
    // there and 3 bones to add, this is 10 and the count 3.
    item.firstMatrix = static_cast<std::uint32_t>(_poses.size());
    renderer.AppendPose(_poses);
    item.matrixCount = static_cast<std::uint32_t>(_poses.size()) - item.firstMatrix;
    item.worldBounds = item.mesh->PosedBounds(Poses().subspan(item.firstMatrix));
    return item;
}
