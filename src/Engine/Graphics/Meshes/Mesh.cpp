/*
 * Checks mesh data, fills in what it may leave out, and measures the bounds that culling a posed
 * mesh needs. Data enters a mesh through `SetData`: check, normals, sub-meshes, store, new
 * revision, bounds. The check comes first because the later steps index the lists with no test of
 * their own. `PosedBounds` then works from the stored boxes, not from the vertices.
 */
#include "Engine/Graphics/Meshes/Mesh.h"

#include "Engine/Engine.h"

#include <algorithm>

REGISTER_TYPE(Mesh);

namespace {

void Require(bool condition, const char* fault)
{
    if (!condition)
        throw std::invalid_argument(fault);
}

void Check(const MeshData& data)
{
    const std::size_t count = data.positions.size();
    for (const std::size_t size :
         {data.normals.size(), data.tangents.size(), data.uvs.size(), data.colors.size(), data.skin.size()})
        Require(size == 0 || size == count, "the lists of vertex values differ in length");
    // One sum tests all three numbers: a NaN or an infinity in any of them carries through, and
    // infinity plus minus infinity gives NaN.
    for (const Vec3& position : data.positions)
        Require(std::isfinite(position.x + position.y + position.z), "a position is not a number");

    Require(data.indices.size() % 3 == 0, "the indices do not make whole triangles");
    for (const std::uint32_t index : data.indices)
        Require(index < count, "an index lies beyond the vertices");
    // Widened before adding: in 32 bits, 4294967295 + 2 would wrap to 1 and pass.
    for (const SubMesh& part : data.subMeshes)
        Require(std::size_t{part.firstIndex} + part.indexCount <= data.indices.size(),
                "a sub-mesh lies beyond the indices");

    if (data.bindPoses.size() > Mesh::MaxBones)
        throw std::invalid_argument(fmt::format("a mesh can have at most {} bones", Mesh::MaxBones));
    // All four slots count, even those of weight 0, so an unused slot must still name a bone that
    // exists.
    for (const BoneWeights& vertex : data.skin)
        Require(std::ranges::max(vertex.bones) < data.bindPoses.size(), "a vertex names a bone that has no bind pose");
}

/// Each triangle counts by its area.
std::vector<Vec3> SmoothNormals(const MeshData& data)
{
    std::vector<Vec3> normals(data.positions.size());
    for (std::size_t i = 0; i < data.indices.size(); i += 3) {
        const auto corners = std::span(data.indices).subspan(i, 3);
        const Vec3 first = data.positions[corners[0]];
        // Left at its full length, which is twice the triangle's area, so that larger triangles
        // pull harder on the shared normals.
        const Vec3 face = glm::cross(data.positions[corners[1]] - first, data.positions[corners[2]] - first);
        for (const std::uint32_t corner : corners)
            normals[corner] += face;
    }
    // A sum of zero, as for a vertex in no triangle, has no direction and would normalize to NaN.
    for (Vec3& normal : normals)
        normal = normal == Vec3() ? Axis::Up : glm::normalize(normal);
    return normals;
}

MeshData CubeData()
{
    MeshData data;
    for (const Vec3& out : {Axis::Right, -Axis::Right, Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward}) {
        // `up` must not be parallel to `out`, or the cross product below is zero and the face
        // collapses.
        const Vec3 up = out.y == 0 ? Axis::Up : Axis::Forward;
        const Vec3 right = glm::cross(out, up);
        // Faces share no vertices, since each needs its own normals and uvs: 6 × 4 = 24 vertices
        // and 36 indices.
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            data.positions.push_back(out / 2.0f + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
            data.uvs.push_back(uv);
        }
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return data;
}

} // namespace

Ref<Mesh> Mesh::FromData(MeshData data, std::string name)
{
    // `SetData` checks too, but here bad data throws before an asset has been created.
    Check(data);
    const Ref<Mesh> mesh = Create<Mesh>(std::move(name));
    mesh->SetData(std::move(data));
    return mesh;
}

Ref<Mesh> Mesh::Cube()
{
    static Ref<Mesh> shared;
    if (!shared)
        shared = FromData(CubeData(), "Cube");
    return shared;
}

void Mesh::SetData(MeshData data)
{
    Check(data);
    if (data.normals.empty())
        data.normals = SmoothNormals(data);
    if (data.subMeshes.empty())
        data.subMeshes.push_back({0, static_cast<std::uint32_t>(data.indices.size())});
    _data = std::move(data);
    ++_revision;
    MeasureBounds();
}

void Mesh::MeasureBounds()
{
    _bounds = {};
    for (const Vec3& position : _data.positions)
        _bounds.Include(position);

    // Bind poses without a skin get no boxes, as no vertex follows them.
    _boneBounds.assign(IsSkinned() ? _data.bindPoses.size() : 0, {});
    for (std::size_t vertex = 0; vertex < _data.skin.size(); ++vertex) {
        const auto& [bones, weights] = _data.skin[vertex];
        for (int slot = 0; slot < weights.length(); ++slot) {
            // Slots of weight 0 are passed over, or the bone they name would get a box that is too
            // large.
            if (weights[slot] > 0)
                _boneBounds[bones[slot]].Include(_data.positions[vertex]);
        }
    }
}

// A skinned vertex is a weighted mean of where its bones take it, so the box around all the moved
// bone boxes holds it. Unless `pose` has exactly one matrix, it needs one for each bone box.
Bounds Mesh::PosedBounds(std::span<const Mat4> pose) const
{
    if (pose.size() == 1)
        return _bounds.Transformed(pose[0]);
    Bounds all;
    for (std::size_t bone = 0; bone < _boneBounds.size(); ++bone)
        all.Include(_boneBounds[bone].Transformed(pose[bone]));
    return all;
}
