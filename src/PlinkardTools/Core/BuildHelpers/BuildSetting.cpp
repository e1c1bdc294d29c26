/*
 * Lists the fields of the build settings for the type system, under names given as strings, so
 * renaming a member leaves its described name alone. Both singletons also carry an attribute that
 * names them.
 */
#include "PlinkardTools/Core/BuildHelpers/BuildSetting.h"

namespace PlinkardTools::Core::BuildHelpers {

using DesignPatterns::SingletonScriptableObjectAttribute;

REGISTER_TYPE(BuildSetting);
REGISTER_TYPE(ScriptingSymbolManaged);

void BuildSetting::Describe(TypeBuilder<BuildSetting>& type)
{
    type.Base<SingletonScriptableObject>();
    // This name differs from the class name, so changing one doesn't change the other.
    type.With(SingletonScriptableObjectAttribute("BuildHelpersSetting"));
    type.Field("platform", &BuildSetting::_platform);
    type.Field("buildType", &BuildSetting::_buildType);
    type.Field("versionNumber", &BuildSetting::_versionNumber);
    type.Field("buildNumber", &BuildSetting::_buildNumber);
    type.Field("isDevelopmentBuild", &BuildSetting::_isDevelopmentBuild);
    type.Field("usesAddressableContent", &BuildSetting::_usesAddressableContent);
}

// Keys here start with a capital, unlike those of `BuildSetting`, and addressable content has no
// counterpart among them.
void BuildSettingJSON::Describe(TypeBuilder<BuildSettingJSON>& type)
{
    type.Field("Platform", &BuildSettingJSON::Platform);
    type.Field("BuildType", &BuildSettingJSON::BuildType);
    type.Field("VersionNumber", &BuildSettingJSON::VersionNumber);
    type.Field("BuildNumber", &BuildSettingJSON::BuildNumber);
    type.Field("IsDevelopmentBuild", &BuildSettingJSON::IsDevelopmentBuild);
}

void ScriptingSymbolManaged::Describe(TypeBuilder<ScriptingSymbolManaged>& type)
{
    type.Base<SingletonScriptableObject>();
    type.With(SingletonScriptableObjectAttribute("ScriptingSymbolManaged"));
}

} // namespace PlinkardTools::Core::BuildHelpers
