/*
 * Declares the root of the framework's settings: a singleton asset with two plain options and a
 * list of modules. Callers use the static getters, which go through Instance(), and the three
 * named ones are short forms of GetModule.
 */
#pragma once

#include "Engine/Core/System/Screen.h"
#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"
#include "PlinkardTools/Core/ExactClassLookup.h"
#include "PlinkardTools/Framework/Settings/AnalyticsSettings.h"
#include "PlinkardTools/Framework/Settings/BootstrapperSettings.h"
#include "PlinkardTools/Framework/Settings/SceneSettings.h"

namespace PlinkardFramework {

// The values are positions, not rates: Fps30 is 0 and Fps120 is 2. TargetFrameRate does the
// translation.
enum class TargetFramerate { Fps30, Fps60, Fps120 };
enum class ScreenSleepTimeout { NeverSleep, SystemSettings };

/// How the game boots: "PlinkardFrameworkSettings.asset.json", which every game must have.
class FrameworkSettings final
    : public PlinkardTools::Core::DesignPatterns::SingletonScriptableObject<FrameworkSettings> {
public:
    // The asset's name without its file ending; Describe hands it to the singleton attribute.
    static constexpr std::string_view ContentPath = "PlinkardFrameworkSettings";

    static void Describe(TypeBuilder<FrameworkSettings>& type);

    static int TargetFrameRate();
    static SleepMode ScreenSleepMode();

    static Ref<BootstrapperSettings> GetBootstrapperSettings() { return GetModule<BootstrapperSettings>(); }
    static Ref<SceneSettings> GetSceneSettings() { return GetModule<SceneSettings>(); }
    static Ref<AnalyticsSettings> GetAnalyticsSettings() { return GetModule<AnalyticsSettings>(); }

    /// The module whose class is exactly `T`; empty, with an error logged, when there is none.
    template <std::derived_from<FrameworkModule> T>
    static Ref<T> GetModule()
    {
        return Instance()->_quickModuleAccess.Find<T>(Instance()->_modules, "module");
    }

private:
    // Describe registers this as the type's check; it throws when one of the three modules above
    // is missing.
    void Check() const;

    TargetFramerate _targetFramerate = TargetFramerate::Fps60;
    ScreenSleepTimeout _screenSleepMode = ScreenSleepTimeout::NeverSleep;
    std::vector<Ref<FrameworkModule>> _modules;
    // Working state beside the list that it searches, so Describe does not register it.
    PlinkardTools::Core::ExactClassLookup _quickModuleAccess;
};

} // namespace PlinkardFramework
