#include "Engine/Backend/Gl/GlMeshPrograms.h"

#include <fmt/core.h>

namespace {

GlProgram Compile(const GlMeshPrograms::Variant& variant)
{
    std::string defines = fmt::format("#define BONES_PER_VERTEX {}\n", variant.bonesPerVertex);
    if (variant.isShadowed)
        defines += "#define SHADOWED\n";
    if (variant.isTextured)
        defines += "#define TEXTURED\n";
    if (variant.isBlended)
        defines += "#define BLENDED\n";

    if (variant.role == MeshRole::Shadow)
        return GlProgram({"Shadow.vert", "Shadow.frag"}, defines);
    if (variant.role == MeshRole::Outline)
        return GlProgram({"Outline.vert", "Outline.frag"}, defines);
    return GlProgram({"Surface.vert", "Surface.frag"}, defines);
}

} // namespace

GlMeshPrograms::GlMeshPrograms()
{
    Get({.role = MeshRole::Shadow});
    Get({.role = MeshRole::Surface, .isShadowed = true});
    Get({.role = MeshRole::Outline});
}

const GlProgram& GlMeshPrograms::Get(const Variant& variant)
{
    auto found = _programs.find(variant);
    if (found == _programs.end())
        found = _programs.emplace(variant, Compile(variant)).first;
    return found->second;
}
