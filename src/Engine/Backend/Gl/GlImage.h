#pragma once

#include "Engine/Backend/Gl/GlAssetCache.h"
#include "Engine/Backend/Gl/GlHandle.h"
#include "Engine/Graphics/Images/RenderTexture.h"

/// Pixels on the device: the copy of a `Texture`, or something to draw into. Bytes are premultiplied by their alpha,
/// so that filtering leaves no dark fringe around a sprite.
class GlImage {
public:
    explicit GlImage(const Texture& texture);
    /// All zeros, and ready to be drawn into.
    GlImage(Vec2Int size, PixelFormat format);

    Vec2Int Size() const { return _size; }
    GLuint Name() const { return _texture; }

    /// Makes it what is drawn into, or read from.
    void BindFramebuffer(GLenum target = GL_FRAMEBUFFER) const;

    /// These wait for the device. Bytes come back with straight alpha.
    Image ReadImage() const;
    std::vector<Vec4> ReadValues() const;

private:
    void Allocate();
    void Upload(const Image& image);

    Vec2Int _size;
    PixelFormat _format = PixelFormat::Bytes;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
};

using GlImages = GlAssetCache<Texture, GlImage>;
