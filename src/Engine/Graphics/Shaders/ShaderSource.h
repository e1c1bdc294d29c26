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
    /// Throws `std::runtime_error` with one line that names the file, when it or one that it includes is missing or
    /// cannot be read, or when the includes go round.
    ShaderSource(std::string_view file, std::string_view defines);

    ShaderStage Stage() const { return _stage; }
    const std::string& Text() const { return _text; }

    /// A compiler's complaint with the path of the file that it is about in place of its number, which compilers put
    /// first, as in "0:10(16): error: …" or "ERROR: 0:10: …".
    std::string Located(std::string complaint) const;

private:
    void Append(std::string_view file, int depth);

    ShaderStage _stage;
    std::string _text;
    /// Each `#line` in the text gives the number of its file in here.
    std::vector<std::string> _files;
};
