/*
 * Registers the main settings asset, checks its modules and turns its enums into values for the
 * engine. The static getters read the single instance, so they need the asset to be available.
 */
#include "PlinkardTools/Framework/Settings/FrameworkSettings.h"

namespace PlinkardFramework {

REGISTER_TYPE(FrameworkSettings);

void FrameworkSettings::Describe(TypeBuilder<FrameworkSettings>& type)
{
    type.Base<SingletonScriptableObject>();
    type.With(PlinkardTools::Core::DesignPatterns::SingletonScriptableObjectAttribute(std::string(ContentPath)));
    // This name and the next have no leading underscore, unlike their members.
    type.Field("targetFramerate", &FrameworkSettings::_targetFramerate);
    type.Field("screenSleepMode", &FrameworkSettings::_screenSleepMode);
    type.Field("_modules", &FrameworkSettings::_modules).With(Required{});
    type.Check(&FrameworkSettings::Check);
}

void FrameworkSettings::Check() const
{
    // The boot, the scene handlers and the analytics each ask for their module on every run.
    const auto holds = [this](const Type& kind) {
        // Compares the class itself, so an object of a derived class would not count.
        return std::ranges::any_of(_modules, [&](Ref<FrameworkModule> module) { return &module->GetType() == &kind; });
    };
    // Stops at the first kind that is missing, so the exception names only that one.
    for (const Type* kind : {&TypeOf<BootstrapperSettings>(), &TypeOf<SceneSettings>(), &TypeOf<AnalyticsSettings>()}) {
        if (!holds(*kind))
            throw std::invalid_argument(fmt::format("_modules holds no {}", kind->name));
    }
}

int FrameworkSettings::TargetFrameRate()
{
    switch (Instance()->_targetFramerate) {
    case TargetFramerate::Fps30: return 30;
    case TargetFramerate::Fps60: return 60;
    // Fps120 comes here, as would a value outside the enum.
    default: return 120;
    }
}

SleepMode FrameworkSettings::ScreenSleepMode()
{
    const bool neverSleep = Instance()->_screenSleepMode == ScreenSleepTimeout::NeverSleep;
    return neverSleep ? SleepMode::NeverSleep : SleepMode::SystemSetting;
}

} // namespace PlinkardFramework
