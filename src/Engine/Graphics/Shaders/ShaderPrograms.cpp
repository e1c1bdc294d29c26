/*
 * Maps each kind of drawing to its shader files and the defines that select a variant. `All` goes
 * through the same two functions as a caller with one variant in hand, so its list cannot drift
 * from what they return. A new flag or role must be added to its loops as well.
 */
#include "Engine/Graphics/Shaders/ShaderPrograms.h"

#include <fmt/core.h>

ShaderProgram ShaderPrograms::ForMesh(const MeshVariant& variant)
{
    // Set even when it is 0, so the shaders can compare its value.
    std::string defines = fmt::format("#define BONES_PER_VERTEX {}\n", variant.bonesPerVertex);
    if (variant.isShadowed)
        defines += "#define SHADOWED\n";
    if (variant.isTextured)
        defines += "#define TEXTURED\n";
    if (variant.isBlended)
        defines += "#define BLENDED\n";

    // The flags' defines go to every role, so a shadow variant with `isTextured` set would be a
    // program that `All` does not list.
    switch (variant.role) {
    case MeshRole::Shadow: return {{"Shadow.vert", "Shadow.frag"}, defines};
    case MeshRole::Outline: return {{"Outline.vert", "Outline.frag"}, defines};
    case MeshRole::Surface: break;
    }
    return {{"Surface.vert", "Surface.frag"}, defines};
}

ShaderProgram ShaderPrograms::ForDrawable(DrawableLook look)
{
    // Indexed by the enum's value, so the order must match `DrawableLook`.
    constexpr const char* Defines[] = {"", "#define TEXTURED", "#define DISTANCE_FIELD"};
    return {{"Drawable.vert", "Drawable.frag"}, Defines[static_cast<int>(look)]};
}

std::vector<ShaderProgram> ShaderPrograms::All()
{
    std::vector<ShaderProgram> programs;
    for (const DrawableLook look : {DrawableLook::Plain, DrawableLook::Textured, DrawableLook::DistanceField})
        programs.push_back(ForDrawable(look));
    // Each count of bones gives 2 + 8 programs, so the list has 3 + 4 × 10 = 43.
    for (const int bones : BonesPerVertexKinds) {
        programs.push_back(ForMesh({.role = MeshRole::Shadow, .bonesPerVertex = bones}));
        programs.push_back(ForMesh({.role = MeshRole::Outline, .bonesPerVertex = bones}));
        // Only a surface reads the shadows, its texture and whether it is blended.
        for (int flags = 0; flags < 8; ++flags) {
            // Each bit is one switch: 5 is 1 + 4, shadowed and blended but not textured.
            programs.push_back(ForMesh({.role = MeshRole::Surface,
                                        .bonesPerVertex = bones,
                                        .isShadowed = (flags & 1) != 0,
                                        .isTextured = (flags & 2) != 0,
                                        .isBlended = (flags & 4) != 0}));
        }
    }
    return programs;
}
