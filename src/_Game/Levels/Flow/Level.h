#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Reflection/EventList.h"
#include "PlinkardTools/LoaderManager/Content.h"
#include "_Game/Boot/Clocks/Chronos.h"
#include "_Game/Levels/Flow/MobIntroductions.h"
#include "_Game/Toolkit.h"

class Arena;
class ArenaData;
class Cinematic;
class EffectData;
class LevelData;
class Milestone;
class Mob;
class MobMaster;
class Pathway;
class Player;
class PlayerCamera;
class ProjectileMaster;
class RewardHandler;
class Weapon;

/// The root of a map's scene, and the director of a run through it. It creates the player and walks it from arena to
/// arena, slows the world while the weapon is loaded, offers upgrades, introduces new mobs, and ends in victory or
/// defeat.
class Level final : public SceneContent {
public:
    static void Describe(TypeBuilder<Level>& type);

    static Ref<Level> Instance() { return _instance; }

    // These read the instance. Without one they give 0, false or nothing.

    /// The current stop's place among `Arenas`, which counts the tutorial arena; -1 before a run.
    static int GetArena() { return _instance ? _instance->_currentIndex : -1; }
    static int Index() { return _instance ? _instance->_index : 0; }
    static int World() { return _instance ? _instance->_world : 0; }
    static bool Paused() { return _instance && _instance->_paused; }
    static bool OnGoing() { return _instance && _instance->_onGoing; }
    /// Scaled seconds since `Initialize`.
    static float Duration() { return _instance ? _instance->_duration : 0; }
    static float Difficulty();
    /// In this run.
    static int KillCount();
    static Ref<Player> GetPlayer() { return _instance ? _instance->_player : nullptr; }
    static Ref<MobMaster> GetMobMaster() { return _instance ? _instance->_mobMaster : nullptr; }
    static Ref<ProjectileMaster> GetProjectileMaster() { return _instance ? _instance->_projectileMaster : nullptr; }

    /// Without the tutorial arena. This is the arena index of every balancing formula.
    int MilestonesCompleted() const { return _milestonesCompleted; }
    Ref<LevelData> Data() const { return _data; }
    Ref<Pathway> GetPath() const { return _pathway; }
    const std::vector<Ref<Arena>>& Arenas() const { return _arenas; }
    const std::vector<Ref<ArenaData>>& ArenaDatas() const { return _arenaDatas; }
    /// What upgrade offers are drawn from.
    const std::vector<Ref<EffectData>>& Effects() const { return _effectDatas; }

    /// Begins the first run, after the cinematic if the tutorial is still to be done.
    void Initialize(Ref<LevelData> levelData, int index, int world);
    void Begin();
    void Replay();
    Ref<Player> CreatePlayer();
    /// Walks the player there, and enters it on arrival.
    void Enter(Ref<Milestone> milestone);
    /// Holds the waves, the mobs and the player; the engine's time runs on. One `Resume` ends any number of pauses.
    void Pause();
    /// If a rank was gained meanwhile, its offer comes first.
    void Resume();
    /// How fast mobs and effects run.
    void SetRate(float rate);
    /// Hides the HUD.
    void Close();

    void DebugPlayerRanked();
    void DebugCompleteArena();
    void DebugLoose();
    void DebugKillAllMobs();
    void DebugSetPlayerHealth(int health);

    // Each is raised just before its static twin. The int is `GetArena()`, and the bool tells whether it was won.
    Event<LevelData&> Loaded;
    Event<LevelData&> Began;
    Event<Arena&, int> StepBegan;
    Event<Arena&, int, bool> StepEnded;
    Event<LevelData&, bool> Ended;

    static inline Event<Level&, LevelData&> AnyLoaded;
    static inline Event<Level&, LevelData&> AnyBegan;
    static inline Event<Level&, Arena&, int> AnyStepBegan;
    static inline Event<Level&, Arena&, int, bool> AnyStepEnded;
    static inline Event<Level&, LevelData&, bool> AnyEnded;

    std::shared_ptr<qelt::Chronos::Clock> PlayerClock;
    std::shared_ptr<qelt::Chronos::Clock> CommanderClock;
    std::shared_ptr<qelt::Chronos::Clock> EffectClock;
    std::shared_ptr<qelt::Chronos::Clock> ProjectileClock;

private:
    void CheckTutorial() const;
    void OnCreate() override { _instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

    void CheckStops() const;
    void SetUpArenas();
    void OnCinematicEnded();

    void OnPlayerArrived();
    void OnMilestoneCompleted();
    Routine WaitForPauseAndContinue();
    void ShowProgress() const;

    void OnWeaponReloaded(Ref<Weapon> weapon, bool began);
    void OnPlayerWeaponEquipped();
    void OnPlayerRanked();
    /// Makes one of the offers that are owed, and pauses for it.
    bool TryOfferUpgrades();
    void OnPlayerChosen(int offer);
    void OnRanked(int before, int after);
    void OnSpawned(Mob& mob);
    void OnCameraReturned();
    void OnKilled(Mob& mob);
    void AddExperience(float amount, Vec3 position);

    void Completed();
    void OnPlayerDied();
    /// Ends all that the run has under way, so that nothing of it reaches the next.
    void StopRun();
    void ClearField();
    void ShowOutcome(bool won);
    void AcquireRewards();

    static inline Ref<Level> _instance;

    Ref<PlayerCamera> _playerCamera;
    Ref<Pathway> _pathway;
    Ref<Cinematic> _cinematic;
    Ref<RewardHandler> _reward;
    std::vector<Ref<Arena>> _arenas;
    Ref<Arena> _tutorialArena;
    Ref<ArenaData> _tutorialArenaData;
    EventList _onLevelBegin;
    EventList _onPause;
    EventList _onResume;

    Ref<LevelData> _data;
    int _index = 0;
    int _world = 0;
    std::vector<Ref<ArenaData>> _arenaDatas;
    std::vector<Ref<EffectData>> _effectDatas;
    Ref<ProjectileMaster> _projectileMaster;
    Ref<MobMaster> _mobMaster;
    float _duration = 0;

    Ref<Player> _player;
    /// The stop that the player is walking to or standing in.
    Ref<Milestone> _currentMilestone;
    int _currentIndex = -1;
    int _milestonesCompleted = 0;
    RoutineHandle _waitForPauseAndContinue;
    std::optional<MobIntroductions> _introductions;
    /// Bullets fly and poisons work during a pause, and one blast can be worth two ranks. Each waits its turn.
    int _offersOwed = 0;
    /// Offers are numbered, since the menu also reports a pick to those that a defeat cut short.
    int _lastOffer = 0;
    bool _paused = false;
    bool _onGoing = false;
};
