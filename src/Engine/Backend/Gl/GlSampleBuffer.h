#pragma once

#include "Engine/Backend/Gl/GlImage.h"

/// What cameras draw into: colour, depth and stencil with several samples to a pixel, for smooth edges.
class GlSampleBuffer {
public:
    /// Binds it at that size and clears all of it.
    void Begin(Vec2Int size, Color background);
    /// Binds it again, after a pass that drew elsewhere.
    void Resume() const;
    void ClearDepth() const;
    /// Averages the samples into an image of the same size.
    void Resolve(const GlImage& image) const;

private:
    void Resize(Vec2Int size);

    Vec2Int _size;
    GlRenderbuffer _color;
    GlRenderbuffer _depthAndStencil;
    GlFramebuffer _framebuffer;
};
