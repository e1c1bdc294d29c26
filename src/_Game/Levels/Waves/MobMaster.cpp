/*
 * Runs the waves of an arena. When the timer on the mobs' clock completes, the next wave is put
 * out at a drawn spawner and the timer is set to the wait for the one after. Mobs come from one
 * pool per kind name and are recycled once they have died; an elimination that empties the field
 * shortens the wait. The arena completes when the last wave has come, no delayed entry is pending
 * and every mob is dead or dying.
 */
#include "_Game/Levels/Waves/MobMaster.h"

#include "Engine/Engine.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Actors/Attacks/PawnAttack.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Mobs/MobLibrary.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Levels/Data/GameLibrary.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/WaveData.h"
#include "_Game/Menus/Extras/CommanderMenu.h"

REGISTER_TYPE(MobMaster);

void MobMaster::Describe(TypeBuilder<MobMaster>& type)
{
    type.Base<Singleton>();
    type.Field("_data", &MobMaster::_data).With(Optional{});
    type.Field("_timeJump", &MobMaster::_timeJump).With(Ranges::Duration);
    type.Field("_timeRate", &MobMaster::_timeRate).With(Ranges::Rate);
    type.Field("_waveIndex", &MobMaster::_waveIndex).With(Range::AtLeast(0));
    type.Field("_killCount", &MobMaster::_killCount).With(Range::AtLeast(0));
    type.Field("_killCountTotal", &MobMaster::_killCountTotal).With(Range::AtLeast(0));
    type.Field("_waveCompleted", &MobMaster::_waveCompleted);
    type.Field("_active", &MobMaster::_active);
}

void MobMaster::OnCreate()
{
    // If another object is the instance, this one stops after the base call, so it builds no pools
    // and leaves the clock and timer alone.
    Singleton::OnCreate();
    if (Instance() != this)
        return;
    if (GameManager::Instance() && GameManager::Library()->Mobs())
        InitializePools(*GameManager::Library()->Mobs());
    InitializeClock();
}

void MobMaster::InitializePools(const MobLibrary& library)
{
    for (const Ref<MobData> kind : library.Items()) {
        // The size is read before the push, so it is the index of the pool about to be added. Of
        // several kinds with one display name, only the first gets a pool.
        if (kind && kind->Prefab() && _poolPlaces.try_emplace(kind->DisplayName(), _mobPools.size()).second)
            _mobPools.push_back({kind->DisplayName(), kind, Cluster<Mob>(kind->Prefab(), GetTransform())});
    }
}

void MobMaster::InitializeClock()
{
    Log::Info("Commander.InitializeClock");
    _clock = qelt::Chronos::CreateClock(Mob::ClockId, 1);
    _timer = qelt::Chronos::CreateTimer(Mob::ClockId, "waveTimer", 0);
    _timer->Completed.Add(this, &MobMaster::OnWaveTimerCompleted);
    RestartTimer();
}

MobMaster::Pool* MobMaster::FindPool(const MobData& kind)
{
    // The cast is sound because this overload runs only on a master that is not const.
    return const_cast<Pool*>(std::as_const(*this).FindPool(kind));
}

const MobMaster::Pool* MobMaster::FindPool(const MobData& kind) const
{
    const auto place = _poolPlaces.find(kind.DisplayName());
    return place == _poolPlaces.end() ? nullptr : &_mobPools[place->second];
}

bool MobMaster::Spawns(const MobData& kind) const
{
    // By name alone, a kind that the library leaves out would come out of the pool of another that it names alike.
    const Pool* pool = FindPool(kind);
    return pool && pool->kind == &kind;
}

std::vector<Ref<Mob>> MobMaster::Mobs() const
{
    // A copy, so callers can recycle mobs while they loop over it.
    std::vector<Ref<Mob>> mobs;
    for (const Pool& pool : _mobPools)
        mobs.insert(mobs.end(), pool.mobs.Instances().begin(), pool.mobs.Instances().end());
    return mobs;
}

void MobMaster::SetSpawners(std::vector<Ref<MobSpawner>> spawners)
{
    ClearHistory();
    _spawners = std::move(spawners);
}

void MobMaster::Activate()
{
    _active = true;
    _clock->Reset();
    // Without data or waves the timer keeps the duration it had.
    if (_data && _data->Count() > 0)
        _timer->SetDuration(_data->Waves.front().Time);
    RestartTimer();
}

void MobMaster::Deactivate()
{
    _timer->Pause();
    _active = false;
    // Drops the entries still due from delayed waves; mobs already out stay on the field.
    StopSpawning();
    Menus::CommanderMenu::HideIfExists();
}

void MobMaster::Pause()
{
    // Delayed waves poll this flag, and a mob spawned during the pause is paused because of it.
    _paused = true;
    _timer->Pause();
    for (const Ref<Mob> mob : Mobs())
        mob->Pause();
}

void MobMaster::Resume()
{
    _paused = false;
    _timer->Resume();
    // Resuming a boomer may set it off, and what follows from that may pause the level again or clear the field.
    for (const Ref<Mob> mob : Mobs()) {
        if (!_paused && mob->IsActiveAndEnabled())
            mob->Resume();
    }
}

void MobMaster::Clear()
{
    _data = {};
    // Comes before the recycling, or a delayed wave could go on spawning into the emptied field.
    StopSpawning();
    for (const Ref<Mob> mob : Mobs())
        Recycle(*mob);
    _waveCompleted = false;
    _waveIndex = 0;
    _killCount = 0;
    _clock->Reset();
    RestartTimer();
}

void MobMaster::Reset()
{
    _killCountTotal = 0;
    // Lowered before `Clear`, whose restart of the timer would otherwise leave it paused.
    _paused = false;
    Clear();
}

void MobMaster::SetRate(float timeRate, float duration)
{
    _tweener.Kill();
    _tweener = Tweens::Value(this, _timeRate, timeRate, duration, &MobMaster::ApplyRate);
}

void MobMaster::SetRate(float timeRate)
{
    // A ramp still running would overwrite the new rate at its next step.
    _tweener.Kill();
    ApplyRate(timeRate);
}

void MobMaster::ApplyRate(float timeRate)
{
    _timeRate = timeRate;
    _clock->TimeRate = timeRate;
}

float MobMaster::GetTimeRemaining() const
{
    // Waits of 3, 10 and 10 s with the clock at 8 give 15. Nothing stops it from falling below 0
    // once the clock has passed their sum.
    return _data ? _data->GetDuration() - _clock->Time : 0;
}

void MobMaster::RestartTimer()
{
    _timer->Reset();
    // Paused again after the reset, so that a restart during a pause does not set the timer going.
    if (_paused)
        _timer->Pause();
}

void MobMaster::OnWaveTimerCompleted()
{
    if (!_active)
        return;
    // Held in a local, since spawning raises events, and a handler that calls `Clear` empties
    // `_data` while the arena is still read below.
    if (const Ref<ArenaData> data = _data; data && Utilities::Inside(_waveIndex, data->Waves)) {
        // The result is ignored: a wave that finds no spawner is passed over, and the next one is
        // still timed.
        TrySpawnWave(data->Waves[_waveIndex].Wave);
        if (++_waveIndex < data->Count()) {
            _timer->SetDuration(data->Waves[_waveIndex].Time);
            RestartTimer();
            return;
        }
        _waveCompleted = true;
    }
    // Needed for a last wave that put out no mobs, as no elimination would follow to complete the
    // arena.
    TryComplete();
}

bool MobMaster::TrySpawnWave(Ref<WaveData> wave)
{
    const Ref<MobSpawner> spawner = wave ? TryGetRandomSpawner(wave->Spawner) : nullptr;
    if (!spawner)
        return false;
    SpawnWave(wave, spawner->GetPosition());
    return true;
}

std::vector<Ref<MobSpawner>> MobMaster::GetUnusedSpawners(MobSpawner::SpawnerType type) const
{
    std::vector<Ref<MobSpawner>> unused;
    for (const Ref<MobSpawner> spawner : _spawners) {
        if (spawner && spawner->Serves(type) && std::ranges::count(_previousSpawners, spawner) == 0)
            unused.push_back(spawner);
    }
    return unused;
}

Ref<MobSpawner> MobMaster::TryGetRandomSpawner(MobSpawner::SpawnerType type)
{
    auto candidates = GetUnusedSpawners(type);
    // When every fitting spawner has been used, the history starts afresh for all types, so the
    // last one used may be drawn again at once. If there is still none, no spawner serves this
    // type.
    if (candidates.empty()) {
        ClearHistory();
        candidates = GetUnusedSpawners(type);
    }
    if (candidates.empty())
        return {};

    std::vector<float> weights;
    for (const Ref<MobSpawner> spawner : candidates)
        weights.push_back(spawner->Chance());
    const int drawn = Utilities::Loot(weights);
    // Records the drawn spawner as used and returns it in one step; a negative draw gives none.
    return drawn < 0 ? nullptr : _previousSpawners.emplace_back(candidates[drawn]);
}

void MobMaster::SpawnWave(Ref<WaveData> wave, Vec3 position)
{
    // A wave without mobs takes the immediate way even if it has a duration, and raises `Waved` at
    // once.
    if (wave->Duration > 0 && !wave->Mobs.empty()) {
        StartRoutine(SpawnOverTime(wave, position));
        return;
    }
    for (const MobConfig& entry : wave->Mobs)
        SpawnEntry(entry, position);
    Waved.Raise(*wave);
}

Routine MobMaster::SpawnOverTime(Ref<WaveData> wave, Vec3 position)
{
    const int count = static_cast<int>(wave->Mobs.size());
    // Counted up front, so that killing the first mobs of the last wave cannot complete the arena
    // while others are still due.
    _pendingEntries += count;
    for (int i = 0; i < count; ++i) {
        // Tested before each entry, so a pause that began during the wait below holds back the
        // next spawn.
        while (_paused)
            co_await NextFrame{};
        // Taken off before `TryComplete`, which would otherwise still see the last entry as
        // pending.
        --_pendingEntries;
        SpawnEntry(wave->Mobs[i], position);
        // An entry that spawns nothing may be the last thing that the arena was waiting for.
        TryComplete();
        // Also waits after the last entry: 3 mobs over 6 s come at 0, 2 and 4 s, and `Waved` at 6
        // s.
        co_await Seconds{wave->Duration / static_cast<float>(count)};
    }
    Waved.Raise(*wave);
}

void MobMaster::StopSpawning()
{
    StopAllRoutines();
    // Stopped routines no longer count their entries down, and a leftover count would keep the
    // arena from ever completing.
    _pendingEntries = 0;
}

// An entry's position is relative to the spawner as it faces the centre: y leads towards the
// centre and x to the side, so a formation keeps its shape from any spawner.
void MobMaster::SpawnEntry(const MobConfig& entry, Vec3 position)
{
    // Offset before the spawn, so that whoever hears of it finds the mob in its place.
    const Vec3 offset = LookRotation(GetDirectionToCenter(position)) * Vec3(entry.Position.x, 0, entry.Position.y);
    SpawnMob(entry.Mob, position + offset);
}

Vec3 MobMaster::GetDirectionToCenter(Vec3 position) const
{
    const Vec3 direction = Normalized(_center - position);
    return {direction.x, 0, direction.z};
}

Ref<Mob> MobMaster::SpawnMob(Ref<MobData> kind, Vec3 position)
{
    Pool* pool = kind ? FindPool(*kind) : nullptr;
    // A kind whose name has no pool spawns nothing.
    if (!pool)
        return {};
    const Ref<Mob> mob = pool->mobs.Get();
    mob->GetTransform().SetPosition(position);
    mob->GetTransform().SetRotation(LookRotation(Normalized(_center - position)));
    mob->Attack()->SetTarget(_target);
    // Both handlers are attached before `Initialize`, so an event raised from there is heard.
    // `Eliminated` counts the kill, and `Died` gives the mob back.
    mob->Died.Add(this, [this, mob] { Recycle(*mob); });
    mob->Eliminated.Add(this, &MobMaster::OnMobEliminated);
    mob->Initialize(kind);
    if (_paused)
        mob->Pause();
    Spawned.Raise(*mob);
    return mob;
}

void MobMaster::OnMobEliminated(Mob& mob)
{
    // Detached first, so that a mob counts once even if the event comes again before it is
    // recycled.
    mob.Eliminated.RemoveAll(this);
    ++_killCount;
    ++_killCountTotal;
    Killed.Raise(mob);
    // With the field empty, at most `_timeJump` of the wait remains: at 3 s of 10 with a jump of
    // 2, the timer goes to 8. If less is left already, it stays as it is.
    if (AllDead() && _timer->Time() + _timeJump < _timer->Duration())
        _timer->JumpTime(_timer->Duration() - _timeJump);
    TryComplete();
}

void MobMaster::Recycle(Mob& mob)
{
    // A pooled mob gets both handlers anew at each spawn; left on, they would run twice.
    mob.Died.RemoveAll(this);
    mob.Eliminated.RemoveAll(this);
    for (Pool& pool : _mobPools)
        pool.mobs.Recycle(mob);
}

bool MobMaster::AllDead() const
{
    // A mob in its death throes counts as dead, and so does a field with no mobs at all.
    return std::ranges::all_of(_mobPools, [](const Pool& pool) {
        return std::ranges::all_of(pool.mobs.Instances(),
                                   [](Ref<Mob> mob) { return mob->IsDead() || mob->IsAgonizing(); });
    });
}

bool MobMaster::TryComplete()
{
    // An empty field alone is not enough, since it also occurs between waves.
    if (!_waveCompleted || _pendingEntries > 0 || !AllDead())
        return false;
    Complete();
    return true;
}

void MobMaster::Complete()
{
    Completed.Raise(_data);
}
