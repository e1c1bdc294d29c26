#pragma once

#include "Engine/Backend/Gl/GlAssetCache.h"
#include "Engine/Backend/Gl/GlMesh.h"
#include "Engine/Backend/Gl/GlPoseTexture.h"
#include "Engine/Graphics/Meshes/MeshQueue.h"

/// The steps in which a view's meshes are drawn, in order.
enum class MeshStage { Shadows, Opaque, Outlines, Blended };

/// Sorts the meshes of a view into as few instanced draw calls as their looks allow, and holds their instances.
class GlMeshBatches {
public:
    /// Instances that are alike in all that the device cannot vary within a call.
    struct Batch {
        MeshStage stage;
        /// The first of them, which stands for all.
        const MeshQueue::Item* item;
        const GlMesh* mesh;
        bool isMirrored;
        std::size_t firstInstance;
        std::size_t instanceCount;
        /// The first of its stage that holds characters.
        bool followsScenery = false;
    };

    GlMeshBatches();

    /// Starts a view. `glow` scales the glow of its materials.
    void Begin(const MeshQueue& queue, float glow);
    /// Within a stage, a lower `order` is drawn sooner; only items of equal order are reordered to share a call.
    void Add(const MeshQueue::Item& item, MeshStage stage, float order = 0);
    /// Forms the batches and sends their instances to the device.
    void End();

    std::span<const Batch> In(MeshStage stage) const;
    /// Draws with the program and the state that are set.
    void Draw(const Batch& batch) const;

private:
    struct Instance {
        glm::mat3x4 rows;
        Vec2 firstPoseTexel;
        Color color;
        Vec3 emission;
        float litShare;
        float outlineWidth;
    };

    /// Assets go by their owners' slots, which unlike addresses are the same in every run.
    struct Look {
        /// First, so that scenery is drawn before characters.
        bool isSkinned = false;
        std::uint32_t mesh = 0;
        std::uint32_t subMesh = 0;
        std::optional<std::uint32_t> texture;
        BlendMode blend = BlendMode::Opaque;
        bool isDoubleSided = false;
        bool isMirrored = false;

        auto operator<=>(const Look&) const = default;
    };

    struct Entry {
        MeshStage stage;
        float order;
        Look look;
        std::size_t item;

        auto operator<=>(const Entry&) const = default;
    };

    Instance MakeInstance(const MeshQueue::Item& item);

    std::span<const MeshQueue::Item> _items;
    std::span<const Mat4> _matrices;
    float _glow = 1;
    std::vector<Entry> _entries;
    std::vector<Instance> _instances;
    std::vector<Batch> _batches;
    /// By a skeleton's first matrix: where it lies in `_poses`, once something has needed it.
    std::vector<std::optional<Vec2>> _poseTexels;

    GlAssetCache<Mesh, GlMesh> _meshes;
    GlPoseTexture _poses;
    GlVertexArray _layout;
    GlBuffer _instanceBuffer;
};
