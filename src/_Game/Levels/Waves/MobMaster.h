#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Tween.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Boot/Clocks/Chronos.h"
#include "_Game/Levels/Waves/MobSpawner.h"
#include "_Game/Toolkit.h"

#include <unordered_map>

class ArenaData;
class Mob;
class MobData;
class MobLibrary;
class Pawn;
class WaveData;
struct MobConfig;

/// The wave director. It owns a pool for each kind of mob and the "Commander" clock that mobs and waves run on. Given
/// an arena's data, centre and spawners, it fires the waves in turn, counts the kills, hurries the next wave when the
/// field is clear, and raises `Completed` when every mob has spawned and been killed.
///
/// It takes the kinds from the game library when it is created, so it must come after the game manager.
class MobMaster final : public Singleton<MobMaster> {
public:
    static void Describe(TypeBuilder<MobMaster>& type);

    /// Adds a pool for each kind that has none yet.
    void InitializePools(const MobLibrary& library);

    void SetData(Ref<ArenaData> data) { _data = data; }
    /// The pawn that the mobs go for.
    void SetTarget(Ref<Pawn> target) { _target = target; }
    void SetDifficulty(float difficulty) { _difficulty = difficulty; }
    /// The mobs appear facing it.
    void SetCenter(Vec3 position) { _center = position; }
    void SetSpawners(std::vector<Ref<MobSpawner>> spawners);
    /// Makes every spawner available again. Otherwise all that suit a wave are used before any is used twice.
    void ClearHistory() { _previousSpawners.clear(); }

    /// Starts the countdown to the first wave.
    void Activate();
    /// No more mobs spawn; those on the field stay.
    void Deactivate();

    /// Holds the waves and the mobs, also those that spawn meanwhile. Only `Resume` and `Reset` lift it.
    void Pause();
    void Resume();

    /// Forgets the arena, ends its spawning and returns every mob to its pool.
    void Clear();
    /// For a new run: clears, and drops the total of kills and any pause too.
    void Reset();

    /// Of the "Commander" clock.
    void SetRate(float timeRate, float duration);
    void SetRate(float timeRate);

    /// False with no wave, or no spawner for it.
    bool TrySpawnWave(Ref<WaveData> wave);
    void SpawnWave(Ref<WaveData> wave, Vec3 position);
    /// Nothing for a kind with no pool.
    Ref<Mob> SpawnMob(Ref<MobData> kind, Vec3 position);
    /// Whether the kind has a pool of its own: one that the mob library lists does, and no other.
    bool Spawns(const MobData& kind) const;

    /// Completes if no mob is alive or still to come.
    bool TryComplete();
    void Complete();
    /// The dying count as dead.
    bool AllDead() const;

    const std::shared_ptr<qelt::Chronos::Clock>& Clock() const { return _clock; }
    /// Counts down to the next wave.
    const std::shared_ptr<qelt::Chronos::Timer>& Timer() const { return _timer; }
    Ref<ArenaData> GetArenaData() const { return _data; }
    float GetTimeRemaining() const;
    /// Of the next wave.
    int WaveIndex() const { return _waveIndex; }
    /// In this arena.
    int KillCount() const { return _killCount; }
    int KillCountTotal() const { return _killCountTotal; }
    void SetKillCountTotal(int count) { _killCountTotal = count; }
    float Difficulty() const { return _difficulty; }
    /// A new list of the mobs on the field, the dying among them.
    std::vector<Ref<Mob>> Mobs() const;

    /// A mob has started dying.
    Event<Mob&> Killed;
    Event<Mob&> Spawned;
    /// A wave is all out.
    Event<WaveData&> Waved;
    Event<Ref<ArenaData>> Completed;

private:
    struct Pool {
        std::string kindName;
        Ref<MobData> kind;
        Cluster<Mob> mobs;
    };

    void OnCreate() override;
    void InitializeClock();
    Pool* FindPool(const MobData& kind);
    const Pool* FindPool(const MobData& kind) const;

    void RestartTimer();
    void OnWaveTimerCompleted();
    Ref<MobSpawner> TryGetRandomSpawner(MobSpawner::SpawnerType type);
    std::vector<Ref<MobSpawner>> GetUnusedSpawners(MobSpawner::SpawnerType type) const;

    Routine SpawnOverTime(Ref<WaveData> wave, Vec3 position);
    void StopSpawning();
    void SpawnEntry(const MobConfig& entry, Vec3 position);
    Vec3 GetDirectionToCenter(Vec3 position) const;

    void OnMobEliminated(Mob& mob);
    void Recycle(Mob& mob);
    void ApplyRate(float timeRate);

    Ref<ArenaData> _data;
    /// When the field is clear, the next wave comes within this many seconds.
    float _timeJump = 0.5f;
    float _timeRate = 1;
    int _waveIndex = 0;
    int _killCount = 0;
    int _killCountTotal = 0;
    bool _waveCompleted = false;
    bool _active = false;
    std::shared_ptr<qelt::Chronos::Clock> _clock;
    std::shared_ptr<qelt::Chronos::Timer> _timer;
    Ref<Pawn> _target;
    Vec3 _center;
    /// In the library's order.
    std::vector<Pool> _mobPools;
    /// Each pool's place among them, by its kind's name, so that a look-up does not walk a long library.
    std::unordered_map<std::string, std::size_t> _poolPlaces;
    Tween _tweener;
    std::vector<Ref<MobSpawner>> _spawners;
    float _difficulty = 1;
    bool _paused = false;
    std::vector<Ref<MobSpawner>> _previousSpawners;
    /// The entries of timed waves that have yet to spawn.
    int _pendingEntries = 0;
};
