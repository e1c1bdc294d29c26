#pragma once

#include "Engine/Backend/Gl/GlHandle.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Graphics/BlendMode.h"

#include <cstdint>
#include <span>

/// The few GL idioms that every pass uses. A pass sets all the state that it depends on, and leaves the scissor test,
/// the stencil test and the polygon offset off.
namespace Gl {

/// The texture units, as the shaders' `binding` qualifiers have them.
enum class Unit { Surface, Shadows, Poses };

enum class Depth { Ignore, Test, TestAndWrite };

/// Where one input of a vertex shader lies in a vertex. Bytes are read as fractions of 255.
struct Attribute {
    GLuint location;
    GLint count;
    GLenum type;
    std::size_t offset;
};

void SetEnabled(GLenum capability, bool enabled);
void SetDepth(Depth depth);
/// Shaders write colours that are premultiplied by their alpha.
void SetBlend(BlendMode mode);

void Bind(Unit unit, GLuint texture);

/// A texture with no pixels yet, clamped at its edges and left bound to the surface unit.
GlTexture CreateTexture(Vec2Int size, GLenum format, GLint filter, int levels = 1);

/// Tells the bound vertex array what the buffer at a binding point holds.
void DescribeVertex(GLuint binding, std::initializer_list<Attribute> attributes);

/// Gives the buffer new memory, so that the device never has to finish with the old contents first.
template <class Range>
void Upload(GLuint buffer, const Range& values, GLenum usage)
{
    const auto bytes = std::as_bytes(std::span(values));
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// Draws triangles from the bound buffer of 32-bit indices.
void Draw(std::uint32_t firstIndex, std::uint32_t indexCount, std::size_t instanceCount = 1);

/// How often `Draw` has been called since the last time that this was.
int TakeDrawCount();

/// The software driver only collects triangles until it is told to go on; this has its threads fill them while we send
/// more. It does nothing on a graphics processor, where a phone would pay by storing and reloading every tile.
void StartSoftwareRasterizer();

} // namespace Gl
