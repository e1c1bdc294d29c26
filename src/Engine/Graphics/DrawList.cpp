/*
 * Gathers triangles into shared vertex and index arrays, cut into batches by state. The adding
 * methods append vertices through `AddVertices`, then their indices, and call `AddToBatch` last,
 * because it finds a new batch's start by counting back from the end of the indices. State and
 * transform are read at that moment, so they must be set before the triangles they are meant for.
 */
#include "Engine/Graphics/DrawList.h"

void DrawList::AddQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d)
{
    static constexpr std::uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(std::array{a, b, c, d}, Indices);
}

void DrawList::AddRect(const Rect& rect, const Rect& uv, Color32 color)
{
    const auto corner = [&](Vec2 share) {
        DrawVertex vertex;
        vertex.position = Vec3(rect.Min() + rect.Size() * share, 0);
        vertex.uv = uv.Min() + uv.Size() * share;
        vertex.color = color;
        return vertex;
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void DrawList::AddStrip(std::span<const DrawVertex> vertices)
{
    const std::size_t pairs = vertices.size() / 2;
    if (pairs < 2)
        return;
    std::uint32_t at = AddVertices(vertices);
    // Two pairs make one quad, {0, 1, 3, 0, 3, 2}. An odd last vertex is stored, but no index
    // refers to it.
    for (std::size_t pair = 1; pair < pairs; ++pair, at += 2)
        _indices.insert(_indices.end(), {at, at + 1, at + 3, at, at + 3, at + 2});
    AddToBatch((pairs - 1) * 6);
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;
    const std::uint32_t first = AddVertices(vertices);
    for (const std::uint32_t index : indices)
        _indices.push_back(first + index);
    AddToBatch(indices.size());
}

void DrawList::ResetState()
{
    _state = {};
    _transform.reset();
}

void DrawList::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    ResetState();
}

std::uint32_t DrawList::AddVertices(std::span<const DrawVertex> vertices)
{
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    if (_transform) {
        // Starts at `first`, so that earlier vertices are not transformed a second time.
        for (DrawVertex& vertex : std::span(_vertices).subspan(first))
            vertex.position = *_transform * Vec4(vertex.position, 1);
    }
    return first;
}

void DrawList::AddToBatch(std::size_t indexCount)
{
    // Compares with the last batch alone: states A, B, A make three batches, which keeps the
    // drawing order.
    if (_batches.empty() || _batches.back().state != _state)
        _batches.push_back({_state, static_cast<std::uint32_t>(_indices.size() - indexCount), 0});
    _batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
}
