#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/System/DateTime.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"

/// Follows whether the player is with the game or away from it, and can write the user save when they leave.
/// Durations are in seconds of the wall clock.
class UserTracker final : public PlinkardTools::Core::DesignPatterns::Singleton<UserTracker> {
public:
    static void Describe(TypeBuilder<UserTracker>& type);

    static bool AutoSaveWhenAppLoseFocus() { return Instance() && Instance()->_autoSaveWhenAppLoseFocus; }

    double SessionDuration() const;
    /// Since the player came back; 0 while they are away.
    double ActivityDuration() const;
    /// Since the player left; 0 while they are here.
    double InactivityDuration() const;

    void OnPlayerBecomeActive(bool isActive);

    /// Stamps the user save with the time and writes it.
    void Save();

    bool IsUserActive = false;
    DateTime SessionStartDate;

    Event<> OnPlayerQuitApp;
    Event<bool> OnUserActivityChange;

private:
    void OnCreate() override;
    void OnApplicationFocus(bool hasFocus) override { OnPlayerBecomeActive(hasFocus); }
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    bool _autoSaveWhenAppLoseFocus = false;
    DateTime _lastActiveDate;
    DateTime _lastInactiveDate;
};
