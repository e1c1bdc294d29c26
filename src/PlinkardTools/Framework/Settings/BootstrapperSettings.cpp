/*
 * Registers the list of boot templates and decides, from its flags, whether each one belongs in
 * this build.
 */
#include "PlinkardTools/Framework/Settings/BootstrapperSettings.h"

namespace PlinkardFramework {

REGISTER_TYPE(BootstrapperSettings);

void Module::Describe(TypeBuilder<Module>& type)
{
    type.Field("_include", &Module::_include);
    type.Field("_template", &Module::_template).With(Required{});
    type.Field("_buildTypeActivation", &Module::_buildTypeActivation);
}

bool Module::ShouldBeEnabled() const
{
    // ThisBuild is 4: Development with SoftLaunch is 6, and 6 & 4 is 4, so it matches; All with
    // Launch is 9, which does not.
    const bool namesThisBuild = (static_cast<int>(_buildTypeActivation) & static_cast<int>(ThisBuild)) != 0;
    return _include && (_buildTypeActivation == BuildType::All || namesThisBuild);
}

void BootstrapperSettings::Describe(TypeBuilder<BootstrapperSettings>& type)
{
    type.Field("_modules", &BootstrapperSettings::_modules).With(Optional{});
}

} // namespace PlinkardFramework
