#pragma once

#include "Engine/Backend/Gl/GlProgram.h"

#include <map>

/// What a mesh is drawn as.
enum class MeshRole { Shadow, Surface, Outline };

/// The variants of the mesh shaders, each compiled when it is first needed. A variant does only the work that its
/// meshes need, which counts for much where there is no GPU.
class GlMeshPrograms {
public:
    struct Variant {
        MeshRole role = MeshRole::Surface;
        int bonesPerVertex = 0;
        bool isShadowed = false;
        bool isTextured = false;
        bool isBlended = false;

        auto operator<=>(const Variant&) const = default;
    };

    /// Compiles those that every level needs, so that a faulty file shows at start-up. Throws as `GlProgram` does.
    GlMeshPrograms();

    const GlProgram& Get(const Variant& variant);

private:
    std::map<Variant, GlProgram> _programs;
};
