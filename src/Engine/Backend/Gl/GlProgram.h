#pragma once

#include "Engine/Backend/Gl/GlHandle.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Graphics/Shaders/ShaderPrograms.h"

#include <string_view>

/// A linked shader program, made of files in the content's "Shaders" folder, read as `ShaderSource` reads them. The
/// files give their uniforms explicit locations.
class GlProgram {
public:
    /// Throws `std::runtime_error` with one line that names the file.
    explicit GlProgram(const ShaderProgram& program);
    GlProgram(GlProgram&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }

    void Set(GLint location, const Mat4& value) const
    {
        glProgramUniformMatrix4fv(_name, location, 1, GL_FALSE, &value[0].x);
    }

    operator GLuint() const { return _name; }

private:
    GlProgram() : _name(glCreateProgram()) {}

    void Attach(const std::string& file, std::string_view defines) const;

    GLuint _name;
};
