/*
 * Wraps the GL calls for depth, blending, textures, vertex layouts and indexed drawing. Each
 * setter writes its whole piece of state without looking at what was set before, so passes can
 * call them in any order. Draw also feeds a counter that TakeDrawCount reads and sets back to
 * zero.
 */
#include "Engine/Backend/Gl/GlCommands.h"

namespace Gl {

namespace {

int drawCount = 0;

} // namespace

void SetEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetDepth(Depth depth)
{
    SetEnabled(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetBlend(BlendMode mode)
{
    // Additive adds colours in full, yet gathers alpha as the other mode does: 0.5 over 0.5 gives
    // 0.75, not 1.
    SetEnabled(GL_BLEND, mode != BlendMode::Opaque);
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Bind(Unit unit, GLuint texture)
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

GlTexture CreateTexture(Vec2Int size, GLenum format, GLint filter, int levels)
{
    GlTexture texture;
    Bind(Unit::Surface, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // With several levels, `filter` rules magnifying only; minifying samples linearly within the
    // nearest level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void DescribeVertex(GLuint binding, std::initializer_list<Attribute> attributes)
{
    for (const auto& [location, count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribFormat(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLuint>(offset));
        glVertexAttribBinding(location, binding);
    }
}

void Draw(std::uint32_t firstIndex, std::uint32_t indexCount, std::size_t instanceCount)
{
    // With an index buffer bound, GL takes this pointer as an offset in bytes: a firstIndex of 6
    // becomes 24.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, offset,
                            static_cast<GLsizei>(instanceCount));
    ++drawCount;
}

int TakeDrawCount()
{
    return std::exchange(drawCount, 0);
}

void StartSoftwareRasterizer()
{
    // glGetString gives null on an error, and no string_view can be made from that.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer && std::string_view(renderer).starts_with("llvmpipe"))
        glFlush();
}

} // namespace Gl
