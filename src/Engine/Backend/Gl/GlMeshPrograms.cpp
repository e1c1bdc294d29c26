/*
 * Compiles a mesh shader variant on first request and reuses it afterwards.
 */
#include "Engine/Backend/Gl/GlMeshPrograms.h"

GlMeshPrograms::GlMeshPrograms()
{
    Get({.role = MeshRole::Shadow});
    Get({.role = MeshRole::Surface, .isShadowed = true});
    Get({.role = MeshRole::Outline});
}

const GlProgram& GlMeshPrograms::Get(const MeshVariant& variant)
{
    auto found = _programs.find(variant);
    if (found == _programs.end())
        found = _programs.emplace(variant, GlProgram(ShaderPrograms::ForMesh(variant))).first;
    // Map entries never move, so the reference outlasts later insertions.
    return found->second;
}
