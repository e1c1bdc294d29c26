#pragma once

#include "_Game/Levels/Flow/Milestone.h"

class ArenaData;
class MobSpawner;

/// A stop where the player fights. It hands its data and the spawners under it to the wave director, and exits when
/// the waves are cleared.
class Arena : public Milestone {
public:
    static void Describe(TypeBuilder<Arena>& type);

    /// Throws `std::invalid_argument` for data that it cannot play: a wave that none of its spawners may serve, or a
    /// mob that the wave director has no pool for. Either would never come, and the arena would wait for it for ever.
    void Initialize(Ref<ArenaData> arenaData);
    void Enter() override;
    void Exit() override;
    void Abandon() override;
    /// Starts the waves from the first.
    void Prepare();

    Ref<ArenaData> Data() const { return _data; }
    /// Scaled seconds inside since the waves started.
    float Duration() const { return _duration; }
    float KillCount() const;
    /// Its own times the level's.
    float Difficulty() const;
    float ZoomModifier() const;

private:
    void CheckPlayable() const;
    /// Those under it, or else the game's fallback, which it makes its own when it is entered.
    std::vector<Ref<MobSpawner>> FindSpawners() const;

    void OnUpdate() override;
    void OnCommanderCompleted();
    void ReleaseCommander();

    /// Starts over when it is cleared, and never exits.
    bool _infinite = false;
    std::vector<Ref<MobSpawner>> _spawners;
    Ref<ArenaData> _data;
    float _duration = 0;
};
