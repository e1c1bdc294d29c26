#pragma once

#include "Engine/Backend/Gl/GlImage.h"
#include "Engine/Backend/Gl/GlMeshBatches.h"
#include "Engine/Backend/Gl/GlMeshPrograms.h"
#include "Engine/Graphics/DrawView.h"
#include "Engine/Graphics/Lights/SceneLight.h"
#include "Engine/Graphics/Lights/ShadowVolume.h"

/// Draws the meshes that one camera sees, with their shadows and outlines.
class GlMeshPass {
public:
    explicit GlMeshPass(GlImages& images);

    /// Finds what there is to draw, and draws the shadow map. That leaves another framebuffer bound.
    void Prepare(const DrawView& view);
    /// Draws what has been prepared into the bound framebuffer.
    void Draw();

private:
    void Cull(const DrawView& view, const SceneLight& light);
    void UploadFrameBlock(const DrawView& view, const SceneLight& light) const;
    void DrawShadowMap();
    void DrawSurfaces(MeshStage stage);
    void DrawOutlines();
    void DrawBatch(const GlMeshBatches::Batch& batch) const;

    GlImages& _images;
    GlMeshPrograms _programs;
    GlMeshBatches _batches;
    GlBuffer _frameBlock;
    GlSampler _tiling;
    GlTexture _shadowMap;
    GlFramebuffer _shadowFramebuffer;

    MeshQueue _queue;
    /// Empty while no shadow falls in view.
    std::optional<ShadowVolume> _shadows;
    bool _isViewMirrored = false;
};
