#pragma once

#include "Engine/Services/AnalyticsBackend.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Saves/PlayerSave.h"
#include "support/Gestures.h"
#include "support/Test.h"

/// The whole game, started from its boot scene as the program starts it. Before `Boot`, a test may write saves and
/// replace the first level.
class TestGame : public testing::Test {
protected:
    /// The names of the waves under Levels/Waves, arena by arena.
    using Arenas = std::vector<std::vector<std::string>>;

    /// Makes the first level short, and safe from changes of balance.
    static void SetFirstLevel(const Arenas& arenas);
    static void WriteSave(const std::string& name, std::string_view json);
    static std::string ReadSave(const std::string& name);
    /// A player who has done the tutorial and met every mob.
    static void WriteVeteranSave(int levelUnlocked = 0);

    /// Runs until the first scene is in view.
    void Boot();
    /// Boots a veteran and starts the first level from the hub.
    void BootIntoLevel(const Arenas& arenas);
    static void WaitForScene();
    /// Until the player stands in an arena with a living mob in it.
    static void WaitForMobs();
    /// Kills whatever appears and takes whatever is offered, until the condition holds.
    static void FightUntil(const std::function<bool()>& condition);

    /// Waits until the button is there to be pressed: `ButtonOf(*EndMenu::Instance(), "Collect")`.
    static SceneObject& ButtonOf(const Component& menu, std::string_view name);
    /// Two taps on the same spot, as fast as a finger can.
    static void DoubleTap(const SceneObject& object);
    static void PickUpgrade();

    static PlayerSave& Progress();
    /// The game's own and the publisher's custom events, without durations and frame rates.
    std::vector<std::string> EventNames() const;

    std::vector<AnalyticsEvent> events;
};
