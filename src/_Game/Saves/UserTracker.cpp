/*
 * Notes when the player comes and goes, measures time from those moments, and stamps the user save
 * on a pause or quit if auto-save is on. Focus and pause reports both pass through
 * OnPlayerBecomeActive, which sets the flag and the matching date before it raises the event.
 */
#include "_Game/Saves/UserTracker.h"

#include "_Game/Saves/SaveMaster.h"
#include "_Game/Saves/UserSave.h"

REGISTER_TYPE(UserTracker);

namespace {

double SecondsSince(DateTime date)
{
    return (DateTime::Now() - date).count();
}

} // namespace

void UserTracker::Describe(TypeBuilder<UserTracker>& type)
{
    type.Base<Singleton>();
    type.Field("_autoSaveWhenAppLoseFocus", &UserTracker::_autoSaveWhenAppLoseFocus);
}

double UserTracker::SessionDuration() const
{
    return SecondsSince(SessionStartDate);
}

double UserTracker::ActivityDuration() const
{
    return IsUserActive ? SecondsSince(_lastActiveDate) : 0;
}

double UserTracker::InactivityDuration() const
{
    return IsUserActive ? 0 : SecondsSince(_lastInactiveDate);
}

// There is no check for a change: a second report of the same state restarts its duration and
// raises the event again.
void UserTracker::OnPlayerBecomeActive(bool isActive)
{
    IsUserActive = isActive;
    (isActive ? _lastActiveDate : _lastInactiveDate) = DateTime::Now();
    OnUserActivityChange.Raise(isActive);
}

void UserTracker::Save()
{
    // Leaving before the boot has read the file must not write the defaults over it.
    const auto save = SaveMaster::GetSave<UserSave>();
    if (!save || !save->IsLoaded())
        return;
    save->LastTimePlayed.Set(DateTime::Now());
    save->Save();
}

void UserTracker::OnCreate()
{
    Singleton::OnCreate();
    SessionStartDate = _lastActiveDate = _lastInactiveDate = DateTime::Now();
}

void UserTracker::OnApplicationPause(bool isPaused)
{
    OnPlayerBecomeActive(!isPaused);
    if (isPaused && _autoSaveWhenAppLoseFocus)
        Save();
}

void UserTracker::OnApplicationQuit()
{
    Singleton::OnApplicationQuit();
    if (_autoSaveWhenAppLoseFocus)
        Save();
    // Listeners come after the write, so what they change in the user save needs its own Save.
    OnPlayerQuitApp.Raise();
}
