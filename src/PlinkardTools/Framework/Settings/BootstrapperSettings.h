#pragma once

#include "Engine/Scene/SceneObject.h"
#include "PlinkardTools/Framework/Settings/FrameworkModule.h"

namespace PlinkardFramework {

/// A template that the boot puts into the first scene, in some kinds of build.
class Module {
public:
    /// Flags. `All` counts only when it stands alone.
    enum class BuildType { All = 1, Development = 2, SoftLaunch = 4, Launch = 8, UA = 16 };

    static void Describe(TypeBuilder<Module>& type);

    Ref<SceneObject> Template() const { return _template; }
    bool ShouldBeEnabled() const;

private:
    static constexpr BuildType ThisBuild = BuildType::SoftLaunch;

    bool _include = true;
    Ref<SceneObject> _template;
    BuildType _buildTypeActivation = BuildType::All;
};

class BootstrapperSettings final : public FrameworkModule {
public:
    static void Describe(TypeBuilder<BootstrapperSettings>& type);

    const std::vector<Module>& Modules() const { return _modules; }

private:
    std::vector<Module> _modules;
};

} // namespace PlinkardFramework
