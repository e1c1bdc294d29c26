/*
 * Keeps a multisampled render target. `Begin` sizes, binds and clears it, and `Resolve` copies the
 * averaged colour into an image and gives up the samples, so the next drawing has to start with
 * `Begin` again.
 */
#include "Engine/Backend/Gl/GlSampleBuffer.h"

namespace {

/// Every OpenGL ES 3.1 device can do this many.
constexpr GLsizei SampleCount = 4;

// Attaches to whichever framebuffer is bound, so the caller binds its own first.
void Attach(GLenum attachment, GLuint buffer, GLenum format, Vec2Int size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

void GlSampleBuffer::Begin(Vec2Int size, Color background)
{
    if (size != _size)
        Resize(size);
    Resume();
    // Red 0.8 at alpha 0.5 clears to 0.4, while the alpha is passed on unscaled.
    const Color premultiplied = background * background.a;
    glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, background.a);
    // The depth mask applies to `glClear` too: had a pass left it off, the old depth would
    // survive.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlSampleBuffer::Resume() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void GlSampleBuffer::ClearDepth() const
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlSampleBuffer::Resolve(const GlImage& image) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    image.BindFramebuffer(GL_DRAW_FRAMEBUFFER);
    // Resolving samples requires both rectangles to be the same.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    // Spares a phone from writing the samples out to memory.
    constexpr std::array<GLenum, 2> Spent{GL_COLOR_ATTACHMENT0, GL_DEPTH_STENCIL_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, Spent.size(), Spent.data());
}

void GlSampleBuffer::Resize(Vec2Int size)
{
    _size = size;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, _color, GL_RGBA8, size);
    Attach(GL_DEPTH_STENCIL_ATTACHMENT, _depthAndStencil, GL_DEPTH24_STENCIL8, size);
}
