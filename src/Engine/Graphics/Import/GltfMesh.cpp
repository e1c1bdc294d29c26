/*
 * Turns the triangle primitives of one glTF mesh into a single `MeshData` in the engine's space.
 * Their vertices are laid end to end in lists that must stay parallel, so the constructor first
 * gathers which attributes occur anywhere in the mesh. `Read` then takes a primitive through its
 * vertices, its weights if there is a skin, and its indices, in that order, and adds the bind
 * poses last. Vertex and index counts are charged to the file's totals before the numbers
 * themselves are read.
 */
#include "Engine/Graphics/Import/GltfMesh.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

/// Appends the primitives of one mesh to its data.
class MeshReader {
public:
    MeshReader(GltfFile& file, const tinygltf::Mesh& mesh) : _file(file), _mesh(mesh)
    {
        // Once for the mesh: a list that one primitive has is filled in for all.
        for (const tinygltf::Primitive& primitive : _mesh.primitives) {
            for (const auto& [attribute, accessor] : primitive.attributes)
                _anyHas.insert(attribute);
        }
    }

    // Gives its data away at the end, so a reader serves for one call.
    MeshData Read(const tinygltf::Skin* skin)
    {
        for (const tinygltf::Primitive& primitive : _mesh.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION"))
                throw std::invalid_argument("a primitive is not a list of triangles");
            _file.Take(GltfFile::Total::Vertices, _file.CountOf(primitive.attributes.at("POSITION")));
            // Taken before the vertices are added, since the primitive's own indices start at
            // zero. If 24 vertices came before, its index 5 becomes 29.
            const std::size_t first = _data.positions.size();
            AddVertices(primitive);
            if (skin)
                AddWeights(primitive);
            AddIndices(primitive, first);
        }
        if (skin)
            AddBindPoses(*skin);
        return std::move(_data);
    }

private:
    bool AnyHas(const std::string& attribute) const { return _anyHas.contains(attribute); }

    /// One value for each vertex: `fallback` where the primitive has none.
    std::vector<Vec4> Values(const tinygltf::Primitive& primitive, const std::string& attribute, Vec4 fallback) const
    {
        const std::size_t count = _file.CountOf(primitive.attributes.at("POSITION"));
        const auto found = primitive.attributes.find(attribute);
        if (found == primitive.attributes.end())
            return std::vector(count, fallback);
        // Before it is read, so that a long list costs nothing.
        if (_file.CountOf(found->second) != count)
            throw std::invalid_argument(attribute + " has not one value for each vertex");
        return _file.ReadVectors(found->second, fallback);
    }

    // A list stays empty if no primitive has the attribute; otherwise all of them add to it. With
    // primitives of 4 and 3 vertices of which the second alone has normals, the list gets 4
    // fallbacks and then 3 read values. Fallbacks go through `convert` too, so they are given in
    // glTF's terms.
    template <class T, class Convert>
    void Append(std::vector<T>& list, const tinygltf::Primitive& primitive, const std::string& attribute, Vec4 fallback,
                Convert convert)
    {
        if (AnyHas(attribute))
            std::ranges::transform(Values(primitive, attribute, fallback), std::back_inserter(list), convert);
    }

    void AddVertices(const tinygltf::Primitive& primitive)
    {
        const auto vector = [](Vec4 value) { return GltfFile::ToEngineVector(value); };
        Append(_data.positions, primitive, "POSITION", {}, vector);
        Append(_data.normals, primitive, "NORMAL", {0, 1, 0, 0}, vector);
        // Mirroring x reverses the handedness that w holds, so its sign turns as well.
        Append(_data.tangents, primitive, "TANGENT", {1, 0, 0, 1}, [&](Vec4 t) { return Vec4(vector(t), -t.w); });
        // Decoded images have their rows flipped, so v is turned to match: 0.25 becomes 0.75.
        Append(_data.uvs, primitive, "TEXCOORD_0", {}, [](Vec4 uv) { return Vec2(uv.x, 1 - uv.y); });
        Append(_data.colors, primitive, "COLOR_0", Vec4(1), [](Vec4 light) { return Color32(FromLinear(light)); });
    }

    void AddWeights(const tinygltf::Primitive& primitive)
    {
        const std::vector<Vec4> joints = Values(primitive, "JOINTS_0", {});
        const std::vector<Vec4> weights = Values(primitive, "WEIGHTS_0", {});
        for (std::size_t i = 0; i < joints.size(); ++i) {
            // Added before the total is tested, so that a vertex without weights still has its
            // entry and the list keeps step with the positions.
            BoneWeights& vertex = _data.skin.emplace_back();
            const float total = glm::dot(weights[i], Vec4(1));
            if (total <= 0)
                continue;
            // Scaled to a sum of one: 1, 1, 2, 0 becomes 0.25, 0.25, 0.5, 0.
            vertex.weights = weights[i] / total;
            for (int slot = 0; slot < vertex.weights.length(); ++slot)
                vertex.bones[slot] = static_cast<std::uint8_t>(std::clamp(joints[i][slot], 0.0f, 255.0f));
        }
    }

    void AddIndices(const tinygltf::Primitive& primitive, std::size_t firstVertex)
    {
        // Counts on `AddVertices` having run for this primitive already.
        const std::size_t vertexCount = _data.positions.size() - firstVertex;
        _file.Take(GltfFile::Total::Indices, primitive.indices >= 0 ? _file.CountOf(primitive.indices) : vertexCount);
        std::vector<double> indices(vertexCount);
        if (primitive.indices >= 0)
            indices = _file.ReadNumbers(primitive.indices, 1);
        else
            std::iota(indices.begin(), indices.end(), 0);
        // Compared while still doubles and relative to the primitive, before the narrowing and the
        // shift by `firstVertex`.
        if (indices.size() % 3 != 0 ||
            std::ranges::any_of(indices, [&](double i) { return i < 0 || i >= vertexCount; }))
            throw std::invalid_argument("the indices of a primitive do not fit its vertices");

        // Must come before the loop: the start of the sub-mesh is the length of the index list so
        // far.
        _data.subMeshes.push_back(
            {static_cast<std::uint32_t>(_data.indices.size()), static_cast<std::uint32_t>(indices.size())});
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // Mirroring has turned each triangle inside out.
            for (const int corner : {0, 2, 1})
                _data.indices.push_back(static_cast<std::uint32_t>(firstVertex + indices[i + corner]));
        }
    }

    void AddBindPoses(const tinygltf::Skin& skin)
    {
        constexpr std::size_t Cells = 16;
        if (skin.joints.size() > Mesh::MaxBones)
            throw std::invalid_argument(fmt::format("a skin has more than {} joints", Mesh::MaxBones));
        _data.bindPoses.resize(skin.joints.size());
        if (skin.inverseBindMatrices < 0)
            return;
        if (_file.CountOf(skin.inverseBindMatrices) != skin.joints.size())
            throw std::invalid_argument("a skin has not one bind pose to each joint");
        const std::vector<double> cells = _file.ReadNumbers(skin.inverseBindMatrices, Cells);
        // Sixteen numbers to a bone, so bone 2 starts at number 32.
        for (std::size_t bone = 0; bone < skin.joints.size(); ++bone)
            _data.bindPoses[bone] = GltfFile::ToEngineMatrix(std::span(cells).subspan(bone * Cells));
    }

    GltfFile& _file;
    const tinygltf::Mesh& _mesh;
    std::set<std::string> _anyHas;
    MeshData _data;
};

} // namespace

MeshData ReadGltfMesh(GltfFile& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin)
{
    return MeshReader(file, mesh).Read(skin);
}
