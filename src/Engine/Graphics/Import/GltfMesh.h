#pragma once

#include "Engine/Graphics/Import/GltfFile.h"
#include "Engine/Graphics/Meshes/Mesh.h"

/// A glTF mesh in the engine's space, with a sub-mesh for each primitive. `skin` is null for a rigid one. Its vertices
/// and indices count against the file's totals.
MeshData ReadGltfMesh(GltfFile& file, const tinygltf::Mesh& mesh, const tinygltf::Skin* skin);
