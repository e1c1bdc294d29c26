#pragma once

#include "Engine/Backend/Gl/GlComputePass.h"
#include "Engine/Backend/Gl/GlDrawablePass.h"
#include "Engine/Backend/Gl/GlMeshPass.h"
#include "Engine/Backend/Gl/GlSampleBuffer.h"
#include "Engine/Graphics/GraphicsDevice.h"

/// Puts frames together: the cameras that have targets, then the screen's camera with its stack, then the overlays.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice() = default;

    /// Draws all cameras and copies the screen to the window.
    void DrawFrame();

    void Render(const Camera& camera) override;
    Image CaptureScreen() override;
    std::vector<Vec4> ReadValues(const RenderTexture& texture) override;
    Vec3Int GroupSize(const ComputeShader& shader) override { return _compute.GroupSize(shader); }
    void Dispatch(const ComputeShader& shader, Vec3Int groups) override { _compute.Dispatch(shader, groups); }

    Vec2Int screenOrigin;
    bool isVisible = true;
    /// Of the last frame.
    int drawCalls = 0;

private:
    void DrawScreen();
    void DrawStack(const Camera& base, GlSampleBuffer& samples, const GlImage& target);
    void CopyToWindow() const;

    GlImages _images;
    GlMeshPass _meshes{_images};
    GlDrawablePass _drawables{_images};
    GlComputePass _compute{_images};
    GlImage _screen{{1, 1}, PixelFormat::Bytes};
    /// Two, so that a camera with a target does not have the screen's resized in every frame.
    GlSampleBuffer _screenSamples;
    GlSampleBuffer _targetSamples;
};
