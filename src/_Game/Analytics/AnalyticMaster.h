#pragma once

#include "Engine/Core/Ref.h"

#include <string_view>

class AnalyticSave;
class Player;
struct Damage;

/// Reports each run to analytics: its start and end, every step (one arena) with what was shot and killed in it, and
/// each upgrade picked.
class AnalyticMaster {
public:
    /// Once, after the saves have been loaded.
    static void Initialize();
    /// Once a frame.
    static void Update();

    static float Playtime();
    static int Attempts();

    /// Starts counting what that player does.
    static void LinkPlayer(Ref<Player> player);
    static void UnLinkPlayer();
    /// Starts a step's counts afresh.
    static void Reset();
    /// A kill that no weapon made: "ricochet", "explosion" or "damageOverTime".
    static void RegisterKill(std::string_view name);
    /// Triggers a damage from such a source, and then registers its kill, if it was one. A step won by that kill ends
    /// inside the damage, and counts the kill then.
    static void TriggerAndRegisterKill(Damage damage, std::string_view name);

    static inline Ref<AnalyticSave> Save;
    /// Also writes each event to the log.
    static inline bool ShowLogs = false;
    /// Since the game was started.
    static inline float HealthLostTotal = 0;

    // In the current step.
    static inline float HealthLost = 0;
    static inline int SwitchCount = 0;
    static inline int ShotCount = 0;
    static inline int MissCount = 0;
    static inline int KillCount = 0;
};
