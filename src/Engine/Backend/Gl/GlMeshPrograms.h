#pragma once

#include "Engine/Backend/Gl/GlProgram.h"

#include <map>

/// The variants of the mesh shaders, each compiled when it is first needed.
class GlMeshPrograms {
public:
    /// Compiles those that every level needs, so that a faulty file shows at start-up. Throws as `GlProgram` does.
    GlMeshPrograms();

    const GlProgram& Get(const MeshVariant& variant);

private:
    std::map<MeshVariant, GlProgram> _programs;
};
