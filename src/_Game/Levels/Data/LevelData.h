#pragma once

#include "Engine/Scene/Asset.h"
#include "_Game/Levels/Data/MapData.h"

class ArenaData;
class Reward;

/// One level: a map, a time of day, and the arenas fought there.
class LevelData final : public Asset {
public:
    static void Describe(TypeBuilder<LevelData>& type);

    /// Its place in the level library, or -1.
    int SaveId() const;
    bool Unlocked() const;

    std::string DisplayName;
    Ref<::MapData> MapData;
    float Difficulty = 1;
    /// From 0, day, to 1, night.
    float DayNight = 0;
    /// In play order.
    std::vector<Ref<ArenaData>> Arenas;
    /// Given for a win, on top of what the formulas give.
    std::vector<std::shared_ptr<Reward>> Rewards;

private:
    bool _debugAlwaysUnlocked = false;
    /// Wins over the other.
    bool _debugAlwaysLocked = false;
};
