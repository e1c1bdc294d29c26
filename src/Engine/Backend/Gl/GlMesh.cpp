/*
 * Packs the separate streams of a mesh into one vertex buffer and writes its triangles twice into
 * one index buffer, the second time as the hull. Weld finds the hull's indices and also fills in
 * the hull normals, so it has to run before the vertices are uploaded. DescribeVertex is called
 * once for a vertex array, and Bind then switches that array from mesh to mesh.
 */
#include "Engine/Backend/Gl/GlMesh.h"

#include "Engine/Backend/Gl/GlCommands.h"

#include <map>

namespace {

constexpr GLuint VertexBinding = 0;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec3 hullNormal;
    Vec2 uv;
    Color32 color = Color::White;
    BoneWeights skin;
};

std::vector<Vertex> Interleave(const MeshData& data)
{
    std::vector<Vertex> vertices(data.positions.size());
    // A stream may be empty or short, and the remaining vertices keep their defaults, such as
    // white. It must not be longer than the positions.
    const auto copy = [&](const auto& values, auto member) {
        for (std::size_t i = 0; i < values.size(); ++i)
            vertices[i].*member = values[i];
    };
    copy(data.positions, &Vertex::position);
    copy(data.normals, &Vertex::normal);
    copy(data.uvs, &Vertex::uv);
    copy(data.colors, &Vertex::color);
    copy(data.skin, &Vertex::skin);
    return vertices;
}

/// The hull's indices. The vertices that they name get the mean direction of the faces around their place.
std::vector<std::uint32_t> Weld(std::span<Vertex> vertices, std::span<const std::uint32_t> indices)
{
    using Place = std::pair<std::array<float, 3>, std::array<std::uint8_t, 4>>;
    std::map<Place, std::uint32_t> firstAt;
    std::vector<std::uint32_t> hull;
    for (const std::uint32_t index : indices) {
        const Vec3 position = vertices[index].position;
        // Vertices at one place that hang on different bones stay apart, since they can move
        // apart.
        const Place place{{position.x, position.y, position.z}, vertices[index].skin.bones};
        // The first index seen at a place stands for all later ones, so a cube with 24 vertices
        // gets a hull that names 8.
        hull.push_back(firstAt.try_emplace(place, index).first->second);
    }

    for (std::size_t i = 0; i < hull.size(); ++i) {
        // Finds the corner's own triangle: for i = 5 it starts at 3, and the other two corners are
        // 3 and 4.
        const std::size_t first = i - i % 3;
        Vertex& corner = vertices[hull[i]];
        const Vec3 toNext = vertices[hull[first + (i + 1) % 3]].position - corner.position;
        const Vec3 toLast = vertices[hull[first + (i + 2) % 3]].position - corner.position;
        // Weighting by the angle makes the result independent of how a face is cut: two triangles
        // of 45 degrees at a corner count as much as one of 90.
        corner.hullNormal +=
            Normalized(glm::cross(Normalized(toNext), Normalized(toLast))) * AngleBetween(toNext, toLast);
    }
    return hull;
}

int CountBonesPerVertex(std::span<const BoneWeights> skin)
{
    int count = 0;
    // Three weights are rounded up to 4. The largest need in the mesh decides for all of its
    // vertices.
    for (const auto& [bones, weights] : skin)
        count = std::max(count, weights.z > 0 || weights.w > 0 ? 4 : weights.y > 0 ? 2 : 1);
    return count;
}

} // namespace

GlMesh::GlMesh(const Mesh& mesh)
    : _bonesPerVertex(CountBonesPerVertex(mesh.Data().skin)),
      _hullOffset(static_cast<std::uint32_t>(mesh.Data().indices.size()))
{
    std::vector<Vertex> vertices = Interleave(mesh.Data());
    std::vector<std::uint32_t> indices = mesh.Data().indices;
    // The hull has as many indices in the same order, so with 36 of them a sub-mesh that starts at
    // 12 has its hull at 48.
    std::ranges::copy(Weld(vertices, indices), std::back_inserter(indices));
    Gl::Upload(_vertices, vertices, GL_STATIC_DRAW);
    Gl::Upload(_indices, indices, GL_STATIC_DRAW);
}

void GlMesh::DescribeVertex()
{
    Gl::DescribeVertex(VertexBinding, {{0, 3, GL_FLOAT, offsetof(Vertex, position)},
                                       {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
                                       {2, 3, GL_FLOAT, offsetof(Vertex, hullNormal)},
                                       {3, 2, GL_FLOAT, offsetof(Vertex, uv)},
                                       {4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                       {5, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, skin.bones)},
                                       {6, 4, GL_FLOAT, offsetof(Vertex, skin.weights)}});
}

void GlMesh::Bind() const
{
    glBindVertexBuffer(VertexBinding, _vertices, 0, sizeof(Vertex));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
}
