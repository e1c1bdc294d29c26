#include "Engine/Graphics/Shaders/ShaderSource.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Resources.h"

#include <charconv>
#include <sstream>

namespace {

/// The language of OpenGL ES 3.1, which is what a phone has.
constexpr std::string_view VersionLine = "#version 310 es";
constexpr std::string_view IncludePrefix = "#include \"";
constexpr int MaxIncludeDepth = 8;
/// Some editors begin a file with it; GLSL knows nothing of it, so it is passed over, as the JSON reader does.
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
constexpr std::string_view ErrorPrefix = "ERROR: ";

ShaderStage StageOf(std::string_view file)
{
    if (file.ends_with(".vert"))
        return ShaderStage::Vertex;
    return file.ends_with(".frag") ? ShaderStage::Fragment : ShaderStage::Compute;
}

} // namespace

ShaderSource::ShaderSource(std::string_view file, std::string_view defines)
    : _stage(StageOf(file)), _text(fmt::format("{}\n{}\n", VersionLine, defines))
{
    Append(file, 0);
}

void ShaderSource::Append(std::string_view file, int depth)
{
    const std::string name = fmt::format("Shaders/{}", file);
    const std::filesystem::path path = Resources::FindFile(name);
    if (path.empty())
        throw std::runtime_error(fmt::format("{} is missing", name));
    if (depth > MaxIncludeDepth)
        throw std::runtime_error(fmt::format("{} includes itself", name));

    const std::size_t number = _files.size();
    _files.push_back(name);
    std::string text = Files::Read(path);
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    std::istringstream lines(std::move(text));
    _text += fmt::format("#line 1 {}\n", number);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        if (line.starts_with(IncludePrefix)) {
            Append(line.substr(IncludePrefix.size(), line.rfind('"') - IncludePrefix.size()), depth + 1);
            line = fmt::format("#line {} {}", lineNumber + 1, number);
        }
        _text += line + '\n';
    }
}

std::string ShaderSource::Located(std::string complaint) const
{
    if (complaint.starts_with(ErrorPrefix))
        complaint.erase(0, ErrorPrefix.size());
    std::size_t number = 0;
    const char* first = complaint.data();
    const auto [end, error] = std::from_chars(first, complaint.data() + complaint.size(), number);
    if (error != std::errc() || end == complaint.data() + complaint.size() || *end != ':' || number >= _files.size())
        return complaint;
    return complaint.replace(0, end - first, _files[number]);
}
