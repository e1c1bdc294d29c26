/*
 * Runs one level from set-up to outcome. Initialize fits the level's data to the map's arenas, and
 * Begin makes the player and enters the first stop. Each stop then follows the same circle: Enter
 * walks the player there, OnPlayerArrived starts it, its Exited event reaches
 * OnMilestoneCompleted, and a coroutine waits before entering the next or calling Completed.
 * Upgrade offers and mob introductions share one pause, and Resume opens an owed offer before it
 * lets play go on. A win, a loss, a replay and the destruction of a level that was set up all pass
 * through StopRun.
 */
#include "_Game/Levels/Flow/Level.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"
#include "_Game/Actors/Mobs/Mob.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerCamera.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Hud/Floating/FloaSprite.h"
#include "_Game/Hud/Player/LevelProgressView.h"
#include "_Game/Levels/Data/LevelData.h"
#include "_Game/Levels/DayNightMaster.h"
#include "_Game/Levels/Flow/Arena.h"
#include "_Game/Levels/Flow/Cinematic.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Path/PathwayFollow.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Rewards/RewardHandler.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Menus/EffectChoiceMenu.h"
#include "_Game/Menus/EndMenu.h"
#include "_Game/Menus/PauseMenu.h"
#include "_Game/Menus/PlayerMenu.h"
#include "_Game/Menus/RankUpMenu.h"
#include "_Game/Saves/PlayerSave.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectLibrary.h"
#include "_Game/Weapons/Explosions/Prop.h"
#include "_Game/Weapons/Projectiles/ProjectileMaster.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

#include <fmt/core.h>

#include <unordered_map>

REGISTER_TYPE(Level);

namespace {

using Menus::EffectChoiceMenu;
using Menus::PlayerMenu;
using qelt::Chronos;

constexpr float SecondsBetweenArenas = 1;
constexpr int UpgradesPerOffer = 3;
/// Tells the camera to take its own time.
constexpr float UsualTransition = -1;

/// The sparks that fly from a kill to the HUD's rank.
namespace Sparks {
constexpr int Count = 5;
constexpr float Duration = 0.8f;
constexpr float Scatter = 100;
constexpr float Stagger = 0.08f;
} // namespace Sparks

PlayerSave& Progress()
{
    return *SaveMaster::GetSave<PlayerSave>();
}

} // namespace

void Level::Describe(TypeBuilder<Level>& type)
{
    type.Field("_playerCamera", &Level::_playerCamera).With(Required{});
    type.Field("_pathway", &Level::_pathway).With(Required{});
    type.Field("_cinematic", &Level::_cinematic).With(Optional{});
    type.Field("_reward", &Level::_reward).With(Required{});
    type.Field("_arenas", &Level::_arenas).With(Required{});
    type.Field("_tutorialArena", &Level::_tutorialArena).With(Optional{});
    type.Field("_tutorialArenaData", &Level::_tutorialArenaData).With(Optional{});
    type.Field("_onLevelBegin", &Level::_onLevelBegin);
    type.Field("_onPause", &Level::_onPause);
    type.Field("_onResume", &Level::_onResume);
    type.Check(&Level::CheckStops);

    const MobileDebugger::Command command;
    type.Method("DebugPlayerRanked", &Level::DebugPlayerRanked).With(command);
    type.Method("DebugCompleteArena", &Level::DebugCompleteArena).With(command);
    type.Method("DebugLoose", &Level::DebugLoose).With(command);
    type.Method("DebugKillAllMobs", &Level::DebugKillAllMobs).With(command);
    type.Method("DebugSetPlayerHealth", &Level::DebugSetPlayerHealth).Parameter("health").With(command);
    type.Check(&Level::CheckTutorial);
}

void Level::CheckTutorial() const
{
    // A map may have no tutorial; one that has an arena for it must say what is played there.
    if (_tutorialArena && !_tutorialArenaData)
        throw Limits::FieldFault("_tutorialArenaData", "must be set, since _tutorialArena is");
}

// Gives 0 while no level is set up. Arena::Difficulty multiplies by it, so an arena of 2 in a
// level of 1.5 is 3.
float Level::Difficulty()
{
    return _instance && _instance->_data ? _instance->_data->Difficulty : 0;
}

int Level::KillCount()
{
    return GetMobMaster() ? GetMobMaster()->KillCountTotal() : 0;
}

void Level::Initialize(Ref<LevelData> levelData, int index, int world)
{
    if (!levelData)
        return;

    MobileDebugger::Subscribe(this);
    _instance = this;
    _data = levelData;
    _index = index;
    _world = world;
    _effectDatas = GameManager::Library()->Effects()->Datas();
    _arenaDatas = levelData->Arenas;
    _reward->Clear();
    _duration = 0;

    EffectClock = Chronos::GetClock("Effect");
    PlayerClock = Chronos::GetClock("Player");
    ProjectileClock = Chronos::GetClock("Projectile");
    CommanderClock = Chronos::GetClock("Commander");
    _projectileMaster = ProjectileMaster::Instance();
    _mobMaster = MobMaster::Instance();

    if (DayNightMaster::Instance())
        DayNightMaster::Value(levelData->DayNight);
    // Must come before Begin, which enters the first of _arenas and so needs the list already cut
    // to this level.
    SetUpArenas();

    _mobMaster->Spawned.Add(this, &Level::OnSpawned);
    _mobMaster->Killed.Add(this, &Level::OnKilled);
    RankMaster::Ranked.Add(this, &Level::OnRanked);
    _introductions.emplace(_playerCamera);
    _introductions->CameraReturned.Add(this, &Level::OnCameraReturned);
    _introductions->Finished.Add(this, &Level::Resume);

    // The cinematic plays only while the tutorial is still to be done, and then Begin waits for
    // its end. Otherwise Begin runs here, so Began is raised before Loaded.
    if (_cinematic && !Progress().TutorialCompleted) {
        _cinematic->Ended.Add(this, &Level::OnCinematicEnded);
        _cinematic->Play();
    } else {
        Begin();
    }

    Loaded.Raise(*_data);
    AnyLoaded.Raise(*this, *_data);
}

// Each arena is one stop, which plays the data of its place in the list; one listed twice would play only the data of
// its last place. The tutorial arena comes first while the tutorial is to be done, and is then taken out of the list
// with whatever else is the same arena.
void Level::CheckStops() const
{
    std::unordered_map<const Arena*, std::size_t> stops;
    for (std::size_t i = 0; i < _arenas.size(); ++i) {
        if (!_arenas[i])
            continue;
        // The first place recorded is kept, so an arena at 0 and 2 gives 0 when i is 2, and
        // throws.
        if (const std::size_t first = stops.try_emplace(_arenas[i].Get(), i).first->second; first < i) {
            throw std::invalid_argument(fmt::format("_arenas[{}]: {} is _arenas[{}] already: each arena is one stop", i,
                                                    _arenas[i]->Path(), first));
        }
        if (_arenas[i] == _tutorialArena) {
            throw std::invalid_argument(
                fmt::format("_arenas[{}]: {} is the _tutorialArena, which comes first by itself "
                            "until the tutorial is done: leave it out of _arenas",
                            i, _arenas[i]->Path()));
        }
    }
    if (_tutorialArena && !_tutorialArenaData)
        throw std::invalid_argument("_tutorialArenaData must be set for the _tutorialArena to play");
}

void Level::SetUpArenas()
{
    // A level may use fewer arenas than its map has, never more: the rest of its data would never be played.
    if (_arenaDatas.size() > _arenas.size()) {
        throw std::invalid_argument(fmt::format(
            "{}: Arenas holds {}, but the map that plays it, {}, has {} in its scene {} (Level._arenas): give the "
            "level no more arenas than its map",
            Utilities::FileOf(*_data), _arenaDatas.size(), Utilities::FileOf(*_data->MapData), _arenas.size(),
            GetSceneObject().GetScene().Path()));
    }
    // With 5 arenas on the map and 3 in the level, places 0 to 2 are switched on and given their
    // data, 3 and 4 are switched off, and the resize below leaves 3 stops.
    for (std::size_t i = 0; i < _arenas.size(); ++i) {
        const bool isUsed = i < _arenaDatas.size();
        _arenas[i]->GetSceneObject().SetActive(isUsed);
        if (isUsed)
            _arenas[i]->Initialize(_arenaDatas[i]);
    }
    _arenas.resize(std::min(_arenas.size(), _arenaDatas.size()));

    // Put in after the resize, so the tutorial takes no place from the level's own arenas: 3 stops
    // become 4. Its data comes from the map, not from the level.
    if (_tutorialArena && !Progress().TutorialCompleted) {
        _arenas.insert(_arenas.begin(), _tutorialArena);
        _tutorialArena->Initialize(_tutorialArenaData);
    }
    _pathway->Initialized({_arenas.begin(), _arenas.end()});
}

void Level::OnCinematicEnded()
{
    _cinematic->Ended.Remove(this, &Level::OnCinematicEnded);
    Begin();
}

// Serves the first run and each replay alike, so it sets the counters, the rewards and the wave
// director back before it enters a stop.
void Level::Begin()
{
    CreatePlayer();
    // Walks a copy, so that the loop holds even if a Reset changes the list of instances.
    for (const Ref<Prop>& prop : std::vector(Prop::Instances()))
        prop->Reset();
    _player->GetPathwayFollow().Teleport(0);
    _playerCamera->Focus(_player->GetTransform());
    _playerCamera->Transition();

    _currentIndex = 0;
    _milestonesCompleted = 0;
    _mobMaster->Reset();
    _reward->Clear();
    // A replay after the tutorial was done still has its arena at the front. It must go before the
    // first stop is taken from the list, or the tutorial would be played again.
    if (Progress().TutorialCompleted)
        std::erase(_arenas, _tutorialArena);

    PlayerMenu::Instance()->Show(_player);
    Enter(_arenas.at(0));

    _onLevelBegin.Invoke();
    // Until this is set, OnPlayerRanked owes no offer and OnPlayerDied does nothing.
    _onGoing = true;
    Began.Raise(*_data);
    AnyBegan.Raise(*this, *_data);
}

void Level::Replay()
{
    // Comes first, while the old player still exists, since it halts that player's walk and may
    // resume it. Begin then makes a new player for the same arenas.
    StopRun();
    // The HUD lets go of a player only by hiding.
    Close();
    ClearField();
    if (_player) {
        _player->GetSceneObject().SetActive(false);
        Destroy(_player->GetSceneObject());
    }
    Begin();
}

Ref<Player> Level::CreatePlayer()
{
    _player = Instantiate(GameManager::Library()->PlayerPrefab(), GetTransform());
    _player->GetWeaponHandler().Reloaded.Add(this, &Level::OnWeaponReloaded);
    _player->GetWeaponHandler().Equipped.Add(this, &Level::OnPlayerWeaponEquipped);
    _player->GetPawn().Died.Add(this, &Level::OnPlayerDied);
    _player->Rank().Ranked.Add(this, &Level::OnPlayerRanked);
    // The handlers are attached and _player is set by now, so an event raised during Initialize is
    // heard, and a handler that reads _player finds the new one.
    _player->Initialize();
    _player->GetPathwayFollow().Initialize(_pathway);
    _mobMaster->SetTarget(_player->GetPawn());
    return _player;
}

void Level::Enter(Ref<Milestone> milestone)
{
    ShowProgress();
    // Set before the walk or the direct call below, since OnPlayerArrived takes the stop from
    // here.
    _currentMilestone = milestone;
    // A stop with a path segment is reached by walking, with the player inactive until the
    // callback. One without a segment counts as reached at once.
    if (const auto segment = _pathway->TryGetSegment(*milestone)) {
        _player->Active.Deactivate();
        _player->GetPathwayFollow().GoTo(*segment, Bind(this, &Level::OnPlayerArrived));
    } else {
        OnPlayerArrived();
    }
}

void Level::OnPlayerArrived()
{
    const Ref<Milestone> milestone = _currentMilestone;
    // Subscribed before Enter, so that an exit raised from within it is not missed.
    milestone->Exited.Add(this, &Level::OnMilestoneCompleted);
    milestone->Enter();
    _player->Active.Activate();

    if (const Ref<Arena> arena = milestone.As<Arena>()) {
        _playerCamera->SetArenaModifier(arena->ZoomModifier(), UsualTransition);
        StepBegan.Raise(*arena, _currentIndex);
        AnyStepBegan.Raise(*this, *arena, _currentIndex);
    }
}

void Level::OnMilestoneCompleted()
{
    // Empty when the stop has been counted already; then only the wait below is started again.
    if (const Ref<Milestone> milestone = _currentMilestone) {
        if (const Ref<Arena> arena = milestone.As<Arena>()) {
            // Raised before the index moves on, so a step ends under the same index that it began
            // with.
            StepEnded.Raise(*arena, _currentIndex, true);
            AnyStepEnded.Raise(*this, *arena, _currentIndex, true);
        }
        // The tutorial moves the index but earns nothing: after it and two arenas, _currentIndex
        // is 3 and _milestonesCompleted, from which rewards and experience are reckoned, is 2.
        if (milestone != _tutorialArena)
            ++_milestonesCompleted;
        milestone->Exited.Remove(this, &Level::OnMilestoneCompleted);
        _currentMilestone = {};
        ++_currentIndex;
    }
    ShowProgress();
    _player->Active.Deactivate();

    // An earlier wait must not live on beside the new one, or both would enter a stop.
    _waitForPauseAndContinue.Stop();
    _waitForPauseAndContinue = CoroutineService::Start(WaitForPauseAndContinue());
}

Routine Level::WaitForPauseAndContinue()
{
    co_await Seconds{SecondsBetweenArenas};
    // A pause does not stop this routine, so it looks again each frame; otherwise the next stop
    // could begin behind an open upgrade offer.
    while (_paused)
        co_await NextFrame{};

    _player->GetWeaponHandler().ReloadAll();
    // With 3 stops, indices 0 to 2 enter one, and 3 completes the level.
    if (_currentIndex < std::ssize(_arenas))
        Enter(_arenas[_currentIndex]);
    else
        Completed();
}

void Level::ShowProgress() const
{
    const int count = static_cast<int>(_arenas.size());
    // The last stop is shown as the boss: of 4, the one at index 3.
    const int bossIndex = count - 1;
    PlayerMenu::Instance()->LevelProgress()->Setup(count, _currentIndex, bossIndex);
}

void Level::Pause()
{
    _paused = true;
    _mobMaster->Pause();
    if (_player)
        _player->Pause();
    _onPause.Invoke();
}

void Level::Resume()
{
    // Owed offers come before play. After two ranks gained in one pause, the first call opens one
    // offer, the choice calls this again and opens the second, and only the choice after that lets
    // the game run.
    if (TryOfferUpgrades())
        return;

    // Cleared before the mobs wake, so that a rank earned while they do can open its offer at
    // once. That offer sets the flag again, which the check below sees.
    _paused = false;
    _mobMaster->Resume();
    // A boomer that goes off as it wakes may have earned the player a rank.
    if (_paused)
        return;
    if (_player)
        _player->Resume();
    _onResume.Invoke();
}

void Level::SetRate(float rate)
{
    const float transition = GameManager::Settings()->AimTimeTransition();
    // Mobs and projectiles are given a transition to the new rate, while the effect clock takes it
    // at once. The player's clock is left alone.
    _mobMaster->SetRate(rate, transition);
    _projectileMaster->SetRate(rate, transition);
    EffectClock->TimeRate = rate;
}

void Level::Close()
{
    PlayerMenu::HideIfExists();
}

void Level::OnWeaponReloaded(Ref<Weapon> /*weapon*/, bool began)
{
    // A reload runs at the full rate from its start, and its end brings the aiming rate back.
    SetRate(began ? 1 : GameManager::Settings()->AimTimeRate());
}

void Level::OnPlayerWeaponEquipped()
{
    _playerCamera->SetSizeChange(_player->GetWeaponHandler().Data()->Zoom(),
                                 GameManager::Settings()->AimTimeTransition());
}

void Level::OnPlayerRanked()
{
    if (!_onGoing)
        return;

    // Counted even during a pause, when no menu is opened here: Resume works the debt off later.
    ++_offersOwed;
    if (!_paused)
        TryOfferUpgrades();
}

// True means that an offer was opened and the game is paused for it, so the caller must not carry
// on resuming.
bool Level::TryOfferUpgrades()
{
    if (_offersOwed == 0)
        return false;

    PlayerEffectReceiver& receiver = _player->GetEffectReceiver();
    const auto offers = EffectLibrary::GetRandomEffects(_effectDatas, UpgradesPerOffer, receiver);
    // With nothing left to offer, the whole debt is dropped, and Resume can go on.
    if (offers.empty()) {
        _offersOwed = 0;
        return false;
    }

    --_offersOwed;
    Pause();
    // Each offer carries its own number, so a late answer to an older one is ignored: once offer 2
    // is out, an answer with 1 does not resume the game.
    const int offer = ++_lastOffer;
    EffectChoiceMenu::Instance()->Propose(receiver, offers, Bind(this, [this, offer] { OnPlayerChosen(offer); }));
    return true;
}

void Level::OnPlayerChosen(int offer)
{
    if (offer == _lastOffer)
        Resume();
}

void Level::OnRanked(int before, int after)
{
    Menus::RankUpMenu::Instance()->Show(before, after, {});
}

void Level::OnSpawned(Mob& mob)
{
    // The save is asked last, so a kind that shows no appearance is not added to it here.
    if (!mob.Data()->ShowAppearance() || !Progress().TryAddMob(*mob.Data()))
        return;
    // A second pause would stop the mob that is being introduced.
    if (!_introductions->IsRunning())
        Pause();
    _introductions->Add(mob);
}

void Level::OnCameraReturned()
{
    _playerCamera->Focus(_player->GetTransform());
    _playerCamera->SetSizeChange(0, UsualTransition);
}

void Level::OnKilled(Mob& mob)
{
    if (mob.GiveExperience())
        AddExperience(mob.Data()->Experience().Calculate(_milestonesCompleted, _index, _world), mob.WorldPosition());
}

void Level::AddExperience(float amount, Vec3 position)
{
    // The rank gains its experience at once. The sparks are only for show, and are skipped when
    // there is no FloaSprite.
    _player->Rank().Gain(amount);
    if (const auto sparks = FloaSprite::Instance())
        sparks->Collect(Sparks::Count, position, PlayerMenu::Instance()->RankRectTransform(), Sparks::Duration,
                        Sparks::Scatter, Sparks::Stagger);
}

void Level::Completed()
{
    // Clears _onGoing first, so that a death from here on cannot turn the win into a loss.
    StopRun();
    _reward->Level(true, _milestonesCompleted, _index, _world);
    _mobMaster->Clear();

    _player->GetWeaponHandler().Reload(0);
    _player->Active.Deactivate();
    _player->GetPathwayFollow().Exit();
    _playerCamera->Focus(Ref<Transform>());

    // The maximum keeps a replay from taking progress back: with 4 open, a win at place 1 leaves
    // 4, and a win at place 4 opens 5.
    Progress().LevelUnlocked = std::max(Progress().LevelUnlocked, _data->SaveId() + 1);
    Progress().Save();
    _reward->Add(_data->Rewards);
    ShowOutcome(true);
}

void Level::OnPlayerDied()
{
    // Taking the flag and clearing it in one step lets a run be lost once at most, and not after
    // it was won.
    if (!std::exchange(_onGoing, false))
        return;

    _reward->Level(false, _milestonesCompleted, _index, _world);
    // On the way to an arena, its step has not begun.
    if (const Ref<Arena> arena = _currentMilestone.As<Arena>(); arena && arena->Inside()) {
        // Raised before StopRun, which empties _currentMilestone and abandons the arena.
        StepEnded.Raise(*arena, _currentIndex, false);
        AnyStepEnded.Raise(*this, *arena, _currentIndex, false);
    }
    StopRun();
    ShowOutcome(false);
}

void Level::StopRun()
{
    _onGoing = false;
    _waitForPauseAndContinue.Stop();
    if (const Ref<Milestone> milestone = std::exchange(_currentMilestone, {})) {
        // Let go of before Abandon, so that nothing raised there can count the stop as completed.
        milestone->Exited.Remove(this, &Level::OnMilestoneCompleted);
        milestone->Abandon();
    }
    if (_player)
        _player->GetPathwayFollow().Stop();

    // None when the run's set-up stopped short.
    if (_introductions)
        _introductions->Cancel();
    // Must be zero before the Resume below, which would otherwise open the next owed offer and
    // leave the game paused.
    _offersOwed = 0;
    EffectChoiceMenu::HideIfExists();
    Menus::PauseMenu::HideIfExists();
    if (_paused)
        Resume();
    // Comes after Resume, which would set the wave director going again.
    _mobMaster->Deactivate();
}

/// The pools outlive the run, and the scene too.
void Level::ClearField()
{
    _mobMaster->Clear();
    // Walks a copy, since recycling may take a projectile out of the list being walked.
    for (const Ref<Projectile>& projectile : std::vector(_projectileMaster->Projectiles()))
        _projectileMaster->Recycle(projectile);
}

void Level::ShowOutcome(bool won)
{
    Close();
    // Either outcome hands the menu the rewards together with the callback that acquires them;
    // nothing is acquired here.
    if (won)
        Menus::EndMenu::Instance()->Win(_reward->Rewards(), Bind(this, &Level::AcquireRewards));
    else
        Menus::EndMenu::Instance()->Loose(_reward->Rewards(), Bind(this, &Level::AcquireRewards));

    Ended.Raise(*_data, won);
    AnyEnded.Raise(*this, *_data, won);
}

void Level::AcquireRewards()
{
    for (const std::shared_ptr<Reward>& reward : _reward->Rewards())
        reward->Acquire();
}

void Level::OnUpdate()
{
    _duration += Time::Delta();
}

void Level::OnDestroy()
{
    _waitForPauseAndContinue.Stop();
    // Empty if it was never initialised, and when the application quits.
    if (_mobMaster && !_mobMaster->IsBeingDestroyed()) {
        StopRun();
        // The wave director can outlive this scene, so it must not keep a target that goes with
        // it.
        _mobMaster->SetTarget({});
        ClearField();
        Close();
    }
    MobileDebugger::UnSubscribe(this);
}

void Level::DebugPlayerRanked()
{
    // Owes an offer, as a rank gained would, without changing the rank.
    OnPlayerRanked();
}

void Level::DebugCompleteArena()
{
    if (!_onGoing)
        return;

    _mobMaster->Clear();
    _player->GetPathwayFollow().Stop();
    if (_currentMilestone)
        _currentMilestone->Exit();
    // Inside a stop, Exit has led here already, and this call only restarts the wait. On the way
    // to one, nothing listens to Exited yet, so this call does the counting.
    OnMilestoneCompleted();
}

void Level::DebugLoose()
{
    _player->GetPawn().Kill();
}

void Level::DebugKillAllMobs()
{
    for (const Ref<Mob>& mob : _mobMaster->Mobs())
        mob->Kill();
}

void Level::DebugSetPlayerHealth(int health)
{
    _player->DebugAddHealth(health);
}
