/*
 * Turns a list of shader files into one linked program. Each file is compiled and attached in
 * turn, then the whole is linked; the first step to fail throws, with the first line of the
 * driver's log.
 */
#include "Engine/Backend/Gl/GlProgram.h"

#include "Engine/Graphics/Shaders/ShaderSource.h"

namespace {

GLenum StageOf(ShaderStage stage)
{
    switch (stage) {
    case ShaderStage::Vertex: return GL_VERTEX_SHADER;
    case ShaderStage::Fragment: return GL_FRAGMENT_SHADER;
    case ShaderStage::Compute: break;
    }
    return GL_COMPUTE_SHADER;
}

/// The first line is the one that matters; the others tend to follow from it.
std::string FirstComplaint(GLuint object, decltype(&glGetShaderInfoLog) getLog)
{
    // A longer log is cut to 511 characters and a terminator.
    std::array<GLchar, 512> log{};
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

} // namespace

// Once the delegated constructor has returned, the object counts as constructed, so a throw from
// the body still runs the destructor, which deletes the program.
GlProgram::GlProgram(const ShaderProgram& program) : GlProgram()
{
    for (const std::string& file : program.files)
        Attach(file, program.defines);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error(fmt::format("Shaders/{} does not link: {}", program.files.front(),
                                             FirstComplaint(_name, glGetProgramInfoLog)));
}

void GlProgram::Attach(const std::string& file, std::string_view defines) const
{
    const ShaderSource source(file, defines);
    const GLchar* text = source.Text().c_str();
    const GLuint shader = glCreateShader(StageOf(source.Stage()));
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    // Once attached, it lives on until the program goes.
    glAttachShader(_name, shader);
    // This only marks the shader for deletion while the program holds it, so the queries below
    // still work, and a throw leaves no shader behind.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("Shaders/{} does not compile: {}", file,
                                             source.Located(FirstComplaint(shader, glGetShaderInfoLog))));
}
