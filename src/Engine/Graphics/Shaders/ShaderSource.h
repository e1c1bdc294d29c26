#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a shader file is compiled as, which its extension names: ".vert", ".frag" or ".comp".
enum class ShaderStage { Vertex, Fragment, Compute };

/// A file of the content's "Shaders" folder as a compiler takes it: the `#version` line, then the defines, then the
/// file with what it includes in place. The files have no `#version` line of their own, and may
/// `#include "Other.glsl"`. The graphics device and the check that runs without one read a file this one way, so that
/// both see the same text.
class ShaderSource {
public:
    /// The most times that one shader may take in a file by `#include`, each time counted, and the longest text that
    /// it may come to with them, the `#version` line and the defines: the game's own take in two files and come to
    /// under 5 KB. A few files that each include the next a thousand times would otherwise multiply into gigabytes,
    /// so each include is counted, and each file's size weighed, before it is read.
    static constexpr int MostIncludes = 100;
    static constexpr std::size_t LongestText = std::size_t{128} << 10;

    /// Throws `std::runtime_error` with one line that names the file, when it or one that it includes is missing or
    /// cannot be read, when the includes go round, or when they pass `MostIncludes` or `LongestText`.
    ShaderSource(std::string_view file, std::string_view defines);

    ShaderStage Stage() const { return _stage; }
    const std::string& Text() const { return _text; }

    /// A compiler's complaint with the path of the file that it is about in place of its number, which compilers put
    /// first, as in "0:10(16): error: …" or "ERROR: 0:10: …".
    std::string Located(std::string complaint) const;

private:
    /// A file being read, and the line of it that has been reached.
    struct Reading {
        std::string file;
        int line = 0;
    };

    void Append(std::string_view file);
    void AddLine(std::string_view line);
    [[noreturn]] void RefuseLength() const;
    /// Names the shader, then where the reading had got to: "Shaders/Fan2.glsl:98, included from
    /// Shaders/Fan1.glsl:1, included from ...".
    [[noreturn]] void Refuse(std::string_view reason) const;

    ShaderStage _stage;
    std::string _text;
    int _includeCount = 0;
    /// The file being read, after those that include it, outermost first.
    std::vector<Reading> _chain;
    /// Each `#line` in the text gives the number of its file in here.
    std::vector<std::string> _files;
};
