#include "Engine/Backend/Gl/GlProgram.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Resources.h"

#include <sstream>

namespace {

constexpr std::string_view IncludePrefix = "#include \"";
constexpr int MaxIncludeDepth = 8;

std::string ReadSource(std::string_view file, int depth = 0)
{
    const std::filesystem::path path = Resources::FindFile(fmt::format("Shaders/{}", file));
    if (path.empty())
        throw std::runtime_error(fmt::format("Shaders/{} is missing", file));
    if (depth > MaxIncludeDepth)
        throw std::runtime_error(fmt::format("Shaders/{} includes itself", file));

    std::istringstream lines(Files::Read(path));
    std::string source = "#line 1\n";
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(IncludePrefix)) {
            const std::string included = line.substr(IncludePrefix.size(), line.rfind('"') - IncludePrefix.size());
            line = fmt::format("{}#line {}", ReadSource(included, depth + 1), number + 1);
        }
        source += line + '\n';
    }
    return source;
}

GLenum StageOf(std::string_view file)
{
    if (file.ends_with(".vert"))
        return GL_VERTEX_SHADER;
    return file.ends_with(".frag") ? GL_FRAGMENT_SHADER : GL_COMPUTE_SHADER;
}

/// The first line is the one that matters; the others tend to follow from it.
std::string FirstComplaint(GLuint object, decltype(&glGetShaderInfoLog) getLog)
{
    std::array<GLchar, 512> log{};
    getLog(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

} // namespace

GlProgram::GlProgram(std::initializer_list<std::string_view> files, std::string_view defines) : GlProgram()
{
    for (const std::string_view file : files)
        Attach(file, defines);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error(
            fmt::format("Shaders/{} does not link: {}", *files.begin(), FirstComplaint(_name, glGetProgramInfoLog)));
}

void GlProgram::Attach(std::string_view file, std::string_view defines) const
{
    const std::string source = fmt::format("#version 310 es\n{}\n{}", defines, ReadSource(file));
    const GLchar* text = source.c_str();
    const GLuint shader = glCreateShader(StageOf(file));
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    // Once attached, it lives on until the program goes.
    glAttachShader(_name, shader);
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(
            fmt::format("Shaders/{} does not compile: {}", file, FirstComplaint(shader, glGetShaderInfoLog)));
}
