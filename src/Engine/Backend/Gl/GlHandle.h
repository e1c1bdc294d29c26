/*
 * Ties the life of a GL object to a C++ object that can be moved but not copied, so that one
 * handle deletes each name. Making and deleting both need a current context.
 */
#pragma once

#include <GLES3/gl31.h>

#include <utility>

/// Owns one GL object, which it makes when it is constructed.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlHandle {
public:
    GlHandle() { Generate(1, &_name); }
    // The source is left with 0, which GL ignores when it is deleted.
    GlHandle(GlHandle&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~GlHandle() { Delete(1, &_name); }

    GlHandle& operator=(GlHandle&& other) noexcept
    {
        // The old object goes to `other`, whose destructor deletes it.
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlHandle<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;
