#include "Engine/Backend/Gl/GlProgram.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Resources.h"

#include <charconv>
#include <sstream>

namespace {

constexpr std::string_view IncludePrefix = "#include \"";
constexpr int MaxIncludeDepth = 8;
/// Some editors begin a file with it; GLSL knows nothing of it, so it is passed over, as the JSON reader does.
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

/// A shader's source with what it includes in place, and the files that it was read from. Each `#line` gives the
/// number of its file, so that the compiler's complaints can be told of the file that they are about.
struct Source {
    std::string text;
    std::vector<std::string> files;
};

void Append(Source& source, std::string_view file, int depth = 0)
{
    const std::string name = fmt::format("Shaders/{}", file);
    const std::filesystem::path path = Resources::FindFile(name);
    if (path.empty())
        throw std::runtime_error(fmt::format("{} is missing", name));
    if (depth > MaxIncludeDepth)
        throw std::runtime_error(fmt::format("{} includes itself", name));

    const std::size_t number = source.files.size();
    source.files.push_back(name);
    std::string text = Files::Read(path);
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    std::istringstream lines(std::move(text));
    source.text += fmt::format("#line 1 {}\n", number);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        if (line.starts_with(IncludePrefix)) {
            Append(source, line.substr(IncludePrefix.size(), line.rfind('"') - IncludePrefix.size()), depth + 1);
            line = fmt::format("#line {} {}", lineNumber + 1, number);
        }
        source.text += line + '\n';
    }
}

/// The complaint with the file's path in place of its number, which compilers put first, as in "0:10(16): error: …"
/// or "ERROR: 0:10: …".
std::string Located(std::string complaint, const std::vector<std::string>& files)
{
    const std::size_t start = complaint.starts_with("ERROR: ") ? std::string_view("ERROR: ").size() : 0;
    std::size_t number = 0;
    const char* first = complaint.data() + start;
    const auto [end, error] = std::from_chars(first, complaint.data() + complaint.size(), number);
    if (error != std::errc() || *end != ':' || number >= files.size())
        return complaint;
    return complaint.replace(start, end - first, files[number]);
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
    Source source;
    Append(source, file);
    const std::string whole = fmt::format("#version 310 es\n{}\n{}", defines, source.text);
    const GLchar* text = whole.c_str();
    const GLuint shader = glCreateShader(StageOf(file));
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    // Once attached, it lives on until the program goes.
    glAttachShader(_name, shader);
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled)
        throw std::runtime_error(fmt::format("Shaders/{} does not compile: {}", file,
                                             Located(FirstComplaint(shader, glGetShaderInfoLog), source.files)));
}
