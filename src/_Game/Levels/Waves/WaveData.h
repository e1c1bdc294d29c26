#pragma once

#include "Engine/Scene/Asset.h"
#include "_Game/Levels/Waves/MobSpawner.h"

class MobData;

/// One mob of a wave.
struct MobConfig {
    static void Describe(TypeBuilder<MobConfig>& type);

    /// Whether it names a kind that has a template.
    bool IsSpawnable() const;

    Ref<MobData> Mob;
    /// From the wave's spawn point: x to the side, y towards the arena's centre.
    Vec2 Position;
};

/// A group of mobs that appear at one spawner.
class WaveData final : public Asset {
public:
    static void Describe(TypeBuilder<WaveData>& type);

    /// The spawnable ones.
    int GetMobCount() const;
    /// Their names, a line each.
    std::string Print() const;

    /// The most seconds that a wave's mobs may take to appear, or that an arena may wait for its next wave: a player
    /// kept longer with nothing to do would take the level for stuck.
    static constexpr double LongestWait = 60;
    /// The most seconds before an arena's first wave. A later wait is cut short once the field is cleared, but this
    /// one has nothing to clear, and the player's aim slows its clock to as little as a tenth: 6 s may stand him
    /// idle for a minute.
    static constexpr double LongestFirstWait = 6;

    /// The seconds over which the mobs appear one by one; 0 for all at once.
    float Duration = 0;
    /// The kinds of spawner that it may use.
    MobSpawner::SpawnerType Spawner = MobSpawner::SpawnerType::NONE;
    std::vector<MobConfig> Mobs;
};
