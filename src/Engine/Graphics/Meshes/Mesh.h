#pragma once

#include "Engine/Graphics/Bounds.h"
#include "Engine/Graphics/Images/Color32.h"
#include "Engine/Scene/Asset.h"

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    Vec4 weights{1, 0, 0, 0};
};

/// Every list of vertex values is either empty or as long as `positions`.
struct MeshData {
    std::vector<Vec3> positions;
    /// Worked out from the triangles when left empty.
    std::vector<Vec3> normals;
    std::vector<Vec4> tangents;
    /// From the texture's bottom left.
    std::vector<Vec2> uvs;
    /// sRGB; see `FromLinear`.
    std::vector<Color32> colors;
    std::vector<BoneWeights> skin;
    /// For each bone, from the mesh's space into the bone's.
    std::vector<Mat4> bindPoses;
    /// Triangles, clockwise seen from outside: `cross(b - a, c - a)` points out.
    std::vector<std::uint32_t> indices;
    /// One for all the indices when left empty.
    std::vector<SubMesh> subMeshes;
};

/// Triangles to be drawn. A model file holds its meshes as named parts.
class Mesh final : public Asset {
public:
    static constexpr std::size_t MaxBones = 48;

    static Ref<Mesh> FromData(MeshData data, std::string name = {});
    /// The shared cube of side 1 around the origin.
    static Ref<Mesh> Cube();

    const MeshData& Data() const { return _data; }
    /// Throws `std::invalid_argument` for data that does not fit together, and then has changed nothing.
    void SetData(MeshData data);

    int VertexCount() const { return static_cast<int>(_data.positions.size()); }
    bool IsSkinned() const { return !_data.skin.empty(); }
    const Bounds& GetBounds() const { return _bounds; }
    /// Holds every vertex once it is moved by those matrices: one for each bone, or one for all.
    Bounds PosedBounds(std::span<const Mat4> pose) const;

    /// Changes with the data, so that the device knows when its copy is stale.
    unsigned Revision() const { return _revision; }

private:
    void MeasureBounds();

    MeshData _data;
    Bounds _bounds;
    /// Around the vertices that each bone moves.
    std::vector<Bounds> _boneBounds;
    unsigned _revision = 0;
};
