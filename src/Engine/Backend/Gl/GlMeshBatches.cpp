/*
 * Gathers the visible items of a view as entries, sorts these, and merges neighbours of equal look
 * into instanced batches. The calls go Begin, Add for each item and stage, End, and then In and
 * Draw. Batches and spans point into the queue, which must stay unchanged until the last draw of
 * the view. Stages, orders and looks are compared in the order in which their members are
 * declared, so moving a member changes the drawing order.
 */
#include "Engine/Backend/Gl/GlMeshBatches.h"

#include "Engine/Backend/Gl/GlCommands.h"

namespace {

constexpr GLuint InstanceBinding = 1;

} // namespace

GlMeshBatches::GlMeshBatches()
{
    glBindVertexArray(_layout);
    GlMesh::DescribeVertex();
    // The locations follow the mesh's own, which end at 6. The matrix takes three of them, a row
    // each. Number 12 reads four floats from a Vec3, so that `litShare`, which must stay right
    // behind it, arrives as the fourth.
    Gl::DescribeVertex(InstanceBinding, {{7, 4, GL_FLOAT, offsetof(Instance, rows)},
                                         {8, 4, GL_FLOAT, offsetof(Instance, rows) + sizeof(Vec4)},
                                         {9, 4, GL_FLOAT, offsetof(Instance, rows) + 2 * sizeof(Vec4)},
                                         {10, 2, GL_FLOAT, offsetof(Instance, firstPoseTexel)},
                                         {11, 4, GL_FLOAT, offsetof(Instance, color)},
                                         {12, 4, GL_FLOAT, offsetof(Instance, emission)},
                                         {13, 1, GL_FLOAT, offsetof(Instance, outlineWidth)}});
    // Moves on once for each instance, not for each vertex.
    glVertexBindingDivisor(InstanceBinding, 1);
}

void GlMeshBatches::Begin(const MeshQueue& queue, float glow)
{
    _items = queue.Items();
    _matrices = queue.Poses();
    _glow = glow;
    _entries.clear();
    _instances.clear();
    _batches.clear();
    _poseTexels.assign(_matrices.size(), std::nullopt);
    _poses.Clear();
    _meshes.Sweep();
}

// The item must be an element of the queue given to Begin, because its index is worked out from
// its address.
void GlMeshBatches::Add(const MeshQueue::Item& item, MeshStage stage, float order)
{
    Look look{.isSkinned = item.mesh->IsSkinned(),
              .mesh = item.mesh->GetOwnerId().slot,
              .subMesh = item.subMesh,
              .isDoubleSided = item.material->doubleSided,
              .isMirrored = glm::determinant(glm::mat3(_matrices[item.firstMatrix])) < 0};
    // Shadows and outlines leave texture and blending at their defaults, so items that differ only
    // in these share a call.
    if (stage == MeshStage::Opaque || stage == MeshStage::Blended) {
        look.blend = item.material->blend;
        if (item.material->texture)
            look.texture = item.material->texture.Id().slot;
    }
    _entries.push_back({stage, order, look, static_cast<std::size_t>(&item - _items.data())});
}

void GlMeshBatches::End()
{
    std::ranges::sort(_entries);
    const Entry* previous = nullptr;
    for (const Entry& entry : _entries) {
        const MeshQueue::Item& item = _items[entry.item];
        const bool startsStage = !previous || previous->stage != entry.stage;
        // Only neighbours are compared: looks A, A, B, A give batches of 2, 1 and 1. A different
        // order alone starts no new batch.
        if (startsStage || previous->look != entry.look) {
            // True where characters first come after scenery. A stage that begins with characters
            // has no such batch.
            const bool followsScenery =
                !startsStage && entry.stage <= MeshStage::Opaque && entry.look.isSkinned && !previous->look.isSkinned;
            _batches.push_back({entry.stage, &item, &_meshes.Get(*item.mesh), entry.look.isMirrored, _instances.size(),
                                0, followsScenery});
        }
        ++_batches.back().instanceCount;
        _instances.push_back(MakeInstance(item));
        previous = &entry;
    }
    Gl::Upload(_instanceBuffer, _instances, GL_STREAM_DRAW);
    _poses.Upload();
}

GlMeshBatches::Instance GlMeshBatches::MakeInstance(const MeshQueue::Item& item)
{
    std::optional<Vec2>& poseTexel = _poseTexels[item.firstMatrix];
    // Items that share a skeleton have the same first matrix, so its pose is added once and found
    // again by the others.
    if (!poseTexel && item.mesh->IsSkinned())
        poseTexel = _poses.Add(_matrices.subspan(item.firstMatrix, item.matrixCount));

    const Color emission = item.emission + item.material->glow * _glow;
    // After the transpose, the three columns kept are the first three rows. The fourth is 0, 0, 0,
    // 1 for a transform without perspective and need not be sent.
    return {.rows = glm::mat3x4(glm::transpose(_matrices[item.firstMatrix])),
            .firstPoseTexel = poseTexel.value_or(Vec2()),
            .color = item.color,
            .emission = {emission.r, emission.g, emission.b},
            .litShare = item.material->lit ? 1.0f : 0.0f,
            .outlineWidth = item.outlineWidth};
}

std::span<const GlMeshBatches::Batch> GlMeshBatches::In(MeshStage stage) const
{
    // The binary search relies on End having sorted by stage. A stage without batches gives an
    // empty span.
    return std::ranges::equal_range(_batches, stage, {}, &Batch::stage);
}

void GlMeshBatches::Draw(const Batch& batch) const
{
    // Scenery has most of the pixels and characters most of the vertices, so the two can be worked on at once.
    if (batch.followsScenery)
        Gl::StartSoftwareRasterizer();

    glBindVertexArray(_layout);
    batch.mesh->Bind();
    // OpenGL ES 3.1 draw calls take no first instance, so the buffer is bound at the batch's byte
    // offset instead.
    glBindVertexBuffer(InstanceBinding, _instanceBuffer, static_cast<GLintptr>(batch.firstInstance * sizeof(Instance)),
                       sizeof(Instance));

    const bool isHull = batch.stage == MeshStage::Shadows || batch.stage == MeshStage::Outlines;
    const SubMesh& part = batch.item->mesh->Data().subMeshes[batch.item->subMesh];
    Gl::Draw(part.firstIndex + (isHull ? batch.mesh->HullOffset() : 0), part.indexCount, batch.instanceCount);
}
