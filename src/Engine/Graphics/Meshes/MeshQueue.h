#pragma once

#include "Engine/Graphics/Meshes/Material.h"
#include "Engine/Graphics/Meshes/Mesh.h"

class Camera;
class MeshRenderer;

/// The meshes of one camera's frame, as the renderers submit them. It keeps its memory from frame to frame.
class MeshQueue {
public:
    /// One sub-mesh of one renderer. Its pointers are good until the frame has been drawn.
    struct Item {
        const Mesh* mesh = nullptr;
        std::uint32_t subMesh = 0;
        const Material* material = nullptr;
        /// The material's, or the property block's.
        Color color;
        Color emission;
        /// Its matrices among the `Poses`: one for each bone, or just one.
        std::uint32_t firstMatrix = 0;
        std::uint32_t matrixCount = 0;
        Bounds worldBounds;
        /// Above 0 for an outline: only a rim of this width around the mesh is drawn, unlit.
        float outlineWidth = 0;
        bool castsShadows = false;
    };

    /// Starts again with what the enabled renderers on the camera's layers submit.
    void Collect(const Camera& camera);

    void Add(const MeshRenderer& renderer);
    void AddOutline(const MeshRenderer& source, Color color, float width);

    std::span<const Item> Items() const { return _items; }
    std::span<const Mat4> Poses() const { return _poses; }

private:
    /// The fields that all of the renderer's sub-meshes share.
    Item Pose(const MeshRenderer& renderer);

    std::vector<Item> _items;
    std::vector<Mat4> _poses;
};
