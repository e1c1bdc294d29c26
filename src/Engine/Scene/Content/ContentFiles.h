#pragma once

#include "Engine/Scene/Content/Importer.h"

/// The three hand-written kinds of content file. Each reader throws `ContentError`.
namespace ContentFiles {

inline constexpr const char* AssetExtension = ".asset.json";
inline constexpr const char* TemplateExtension = ".template.json";
inline constexpr const char* SceneExtension = ".scene.json";

void ImportAsset(Import& import);
void ImportTemplate(Import& import);

/// Fills the scene with dormant objects, or leaves it empty.
void ReadScene(Scene& scene);

/// The object itself if it fits, else the first of a scene object's components that does, else null.
Object* Choose(Object& object, ClassFilter filter);

} // namespace ContentFiles
