#pragma once

#include "Engine/Core/Event.h"
#include "_Game/Levels/Rewards/Reward.h"

class RankSave;

/// The player's persistent rank, which grows with the rewards of each run and gives health and damage in all later
/// ones. Every change is saved.
class RankMaster {
public:
    /// Reads the save, and may be called again.
    static void Initialize();

    static int Rank() { return _rank; }
    static float Experience() { return _experience; }
    static Ref<RankSave> Save() { return _save; }

    /// These two return whether the rank rose. It rises by one at most; what is left over waits for the next call.
    static bool Gain(float amount);
    static bool Check();
    static void Levelup();
    static void Store();

    /// What it takes to leave a rank.
    static float GetExperienceRequireAt(int rank);
    static float GetExperienceRequire() { return GetExperienceRequireAt(_rank); }
    static float Percentage() { return _experience / GetExperienceRequire(); }

    /// The bonuses of holding a rank.
    static float Health(int rank) { return 5 * static_cast<float>(rank - 1); }
    static float Damage(int rank) { return static_cast<float>(rank - 1); }
    /// What reaching it pays.
    static float Soft(int rank) { return 10 * static_cast<float>(rank); }
    static float Hard(int /*rank*/) { return 0; }
    static RewardList GetRewardsAt(int rank);

    static inline Event<float> Gained;
    /// With the rank before and after. `Initialize` raises it with the same one twice.
    static inline Event<int, int> Ranked;

private:
    static inline int _rank = 1;
    static inline float _experience = 0;
    static inline Ref<RankSave> _save;
};
