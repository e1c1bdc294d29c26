#pragma once

#include "PlinkardTools/Framework/Settings/BootstrapperSettings.h"

namespace PlinkardFramework {

/// Puts copies of the modules' templates into the active scene, and can take them out again.
class ModuleLoader {
public:
    explicit ModuleLoader(std::vector<Module> modules) : _modulesToLoad(std::move(modules)) {}

    /// Those that belong in this build, once until `UnloadAll`.
    void LoadAll();
    void LoadModule(const Module& module);
    void UnloadAll();

private:
    std::vector<Module> _modulesToLoad;
    std::vector<Ref<SceneObject>> _loadedModules;
    bool _isLoaded = false;
};

} // namespace PlinkardFramework
