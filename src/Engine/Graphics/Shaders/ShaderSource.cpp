#include "Engine/Graphics/Shaders/ShaderSource.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/Resources.h"

#include <charconv>
#include <ranges>
#include <sstream>

namespace {

/// The language of OpenGL ES 3.1, which is what a phone has.
constexpr std::string_view VersionLine = "#version 310 es";
constexpr std::string_view IncludePrefix = "#include \"";
constexpr std::size_t MaxIncludeDepth = 8;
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
    Append(file);
}

void ShaderSource::Append(std::string_view file)
{
    const std::string name = fmt::format("Shaders/{}", file);
    const std::filesystem::path path = Resources::FindFile(name);
    if (path.empty())
        throw std::runtime_error(fmt::format("{} is missing", name));
    if (_chain.size() > MaxIncludeDepth)
        throw std::runtime_error(fmt::format("{} includes itself", name));

    _chain.push_back({name, 0});
    // Weighed before it is read, so that a file of many megabytes costs no more to refuse than a small one.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && _text.size() + size > LongestText)
        RefuseLength();

    const std::size_t number = _files.size();
    _files.push_back(name);
    std::string text = Files::Read(path);
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    std::istringstream lines(std::move(text));
    AddLine(fmt::format("#line 1 {}", number));
    for (std::string line; std::getline(lines, line);) {
        const int lineNumber = ++_chain.back().line;
        if (line.starts_with(IncludePrefix)) {
            // Counted before the file is read, so that no more is ever read than the most allows.
            if (++_includeCount > MostIncludes) {
                Refuse(
                    fmt::format("takes in more than {} files by #include, the most that one shader may", MostIncludes));
            }
            Append(line.substr(IncludePrefix.size(), line.rfind('"') - IncludePrefix.size()));
            line = fmt::format("#line {} {}", lineNumber + 1, number);
        }
        AddLine(line);
    }
    _chain.pop_back();
}

void ShaderSource::AddLine(std::string_view line)
{
    if (_text.size() + line.size() + 1 > LongestText)
        RefuseLength();
    _text += line;
    _text += '\n';
}

void ShaderSource::RefuseLength() const
{
    Refuse(fmt::format("comes to more than {} bytes with what it includes, the most that one shader may", LongestText));
}

void ShaderSource::Refuse(std::string_view reason) const
{
    std::string where;
    // A shader too long in itself is named once.
    if (_chain.size() > 1 || _chain.front().line > 0) {
        for (const auto& [file, line] : _chain | std::views::reverse) {
            where += where.empty() ? ": " : ", included from ";
            where += line > 0 ? fmt::format("{}:{}", file, line) : file;
        }
    }
    throw std::runtime_error(fmt::format("{} {}{}", _chain.front().file, reason, where));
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
