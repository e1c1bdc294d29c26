#pragma once

#include <array>
#include <string>
#include <vector>

/// A program as the graphics device builds it: its files in the content's "Shaders" folder, one a stage, and the
/// defines that go before each of them.
struct ShaderProgram {
    std::vector<std::string> files;
    std::string defines;

    auto operator<=>(const ShaderProgram&) const = default;
};

/// What a mesh is drawn as.
enum class MeshRole { Shadow, Surface, Outline };

/// A variant of the mesh shaders. A variant does only the work that its meshes need, which counts for much where
/// there is no GPU.
struct MeshVariant {
    MeshRole role = MeshRole::Surface;
    /// One of `BonesPerVertexKinds`.
    int bonesPerVertex = 0;
    bool isShadowed = false;
    bool isTextured = false;
    bool isBlended = false;

    auto operator<=>(const MeshVariant&) const = default;
};

/// How a drawable's batch is filled in.
enum class DrawableLook { Plain, Textured, DistanceField };

/// The programs that the graphics device may build, described without it, so that a mod's faulty shader can be told
/// where there is none to compile it (see `ShaderCheck`).
namespace ShaderPrograms {

/// A rigid mesh has none; a skinned vertex is moved by one, two or four bones.
inline constexpr std::array BonesPerVertexKinds = {0, 1, 2, 4};

ShaderProgram ForMesh(const MeshVariant& variant);
ShaderProgram ForDrawable(DrawableLook look);

/// Every program above, each once.
std::vector<ShaderProgram> All();

} // namespace ShaderPrograms
