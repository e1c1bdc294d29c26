/*
 * Copies module templates into the scene and remembers the copies, so that UnloadAll destroys just
 * those.
 */
#include "PlinkardTools/Framework/Boot/ModuleLoader.h"

#include "Engine/Scene/Instantiate.h"

namespace PlinkardFramework {

void ModuleLoader::LoadAll()
{
    // Set before the loop, so a repeated call during loading returns at once.
    if (std::exchange(_isLoaded, true))
        return;
    for (const Module& module : _modulesToLoad) {
        if (module.ShouldBeEnabled())
            LoadModule(module);
    }
}

void ModuleLoader::LoadModule(const Module& module)
{
    _loadedModules.push_back(Instantiate(module.Template()));
}

void ModuleLoader::UnloadAll()
{
    for (const Ref<SceneObject>& object : std::exchange(_loadedModules, {}))
        Destroy(object);
    _isLoaded = false;
}

} // namespace PlinkardFramework
