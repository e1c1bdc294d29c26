#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Graphics/BlendMode.h"
#include "Engine/Graphics/Images/Texture.h"

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color = Color::White;

    // The rest is for distance fields, and lies in the vertex so that texts of every style share a batch.

    Color32 outlineColor;
    /// The field's value at the edge of the face; lower is bolder.
    float faceEdge = 0.5f;
    /// Its value at the outer edge of the outline; there is none unless this is below `faceEdge`.
    float outlineEdge = 0.5f;
};

/// What a run of triangles has in common. Runs that follow one another with equal states are drawn in one call.
struct DrawState {
    /// White when empty.
    Ref<Texture> texture;
    BlendMode blend = BlendMode::Alpha;
    /// The texture is a distance field that grows towards the inside, in its alpha or as opaque grey.
    bool isDistanceField = false;
    /// Whether meshes in front hide it.
    bool depthTest = true;
    /// Nothing is drawn outside it. In pixels of the target; see `DrawView::ToPixels`.
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

/// Unlit, two-sided triangles that are made anew each frame and drawn in the order they were added: UI, particles,
/// trails, shapes and sprites. It keeps its memory from frame to frame.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// These two hold for what is added from now on. Each `Drawable` starts with the defaults.
    void SetState(const DrawState& state) { _state = state; }
    void SetTransform(const Mat4& transform) { _transform = transform; }

    /// The corners in order around it.
    void AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    /// A quad in the plane z = 0.
    void AddRect(const Rect& rect, const Rect& uv, Color32 color);
    /// A ribbon: each pair of vertices is joined to the pair before it.
    void AddStrip(std::span<const DrawVertex> vertices);
    /// The indices count from the first of these vertices.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);

    /// Back to the default state and no transform.
    void ResetState();
    void Clear();

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// Returns the index of the first.
    std::uint32_t AddVertices(std::span<const DrawVertex> vertices);
    void AddToBatch(std::size_t indexCount);

    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    DrawState _state;
    std::optional<Mat4> _transform;
};
