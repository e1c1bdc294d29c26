#pragma once

#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"

namespace PlinkardTools::Core::BuildHelpers {

/// Whom a build is for. `UA` is for recording user-acquisition videos.
enum class BuildTypes { Development, UA, SoftLaunch, Launch };

/// What kind of build this is.
class BuildSetting final : public DesignPatterns::SingletonScriptableObject<BuildSetting> {
public:
    enum class Platforms { iOS, Android };

    static constexpr std::string_view SymbolPrefix = "PLINKARDBUILD_";
    static constexpr std::string_view AddressableContentSymbol = "PLINKARDBUILD_ADDRESSABLE_CONTENT";

    static void Describe(TypeBuilder<BuildSetting>& type);

    Platforms Platform() const { return _platform; }
    BuildTypes BuildType() const { return _buildType; }
    const std::string& VersionNumber() const { return _versionNumber; }
    const std::string& BuildNumber() const { return _buildNumber; }
    bool IsDevelopmentBuild() const { return _isDevelopmentBuild; }
    bool UsesAddressableContent() const { return _usesAddressableContent; }

private:
    Platforms _platform = Platforms::iOS;
    BuildTypes _buildType = BuildTypes::Development;
    std::string _versionNumber = "0.0.0";
    std::string _buildNumber = "0";
    bool _isDevelopmentBuild = false;
    bool _usesAddressableContent = false;
};

/// The same settings as build tooling hands them over, all as text.
struct BuildSettingJSON {
    static void Describe(TypeBuilder<BuildSettingJSON>& type);

    std::string Platform = "iOS";
    std::string BuildType = "Development";
    std::string VersionNumber = "0.0.0";
    std::string BuildNumber = "0";
    std::string IsDevelopmentBuild = "false";
};

/// Its presence among the content says that build tooling manages the scripting symbols.
class ScriptingSymbolManaged final : public DesignPatterns::SingletonScriptableObject<ScriptingSymbolManaged> {
public:
    static void Describe(TypeBuilder<ScriptingSymbolManaged>& type);
};

} // namespace PlinkardTools::Core::BuildHelpers
