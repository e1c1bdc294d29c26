/*
 * Compares the version stored in the preferences with the running one, and hands both to the
 * registered actions when they differ. Actions that arrive before OnCreate wait in a static list,
 * and later ones run straight away.
 */
#include "PlinkardTools/Core/Helpers/AppVersion.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Preferences.h"

namespace PlinkardTools::Core::Helpers {

namespace {

constexpr std::string_view PreferenceKey = "AppVersion";

} // namespace

REGISTER_TYPE(AppVersion);

void AppVersion::WhenUpdated(UpdateAction action)
{
    if (!action)
        return;
    if (_isInitialized && _hasBeenUpdated)
        action(_previousVersion, _currentVersion);
    else
        _whenUpdated.push_back(std::move(action));
}

void AppVersion::OnCreate()
{
    SingletonAutoInitialize::OnCreate();
    _previousVersion = Preferences::GetString(PreferenceKey, "0.0.0");
    _currentVersion = Application::Version();
    _hasBeenUpdated = _previousVersion != _currentVersion;
    // Set before the loop, so that an action which itself calls WhenUpdated gets the new one run
    // at once.
    _isInitialized = true;
    if (_hasBeenUpdated) {
        for (const UpdateAction& action : std::exchange(_whenUpdated, {}))
            action(_previousVersion, _currentVersion);
    }
    // Last, so that a migration which fails half way is tried again on the next run.
    Preferences::SetString(PreferenceKey, _currentVersion);
}

} // namespace PlinkardTools::Core::Helpers
