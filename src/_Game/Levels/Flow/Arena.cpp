#include "_Game/Levels/Flow/Arena.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Content/ContentFiles.h"
#include "Engine/Scene/Scene.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Mobs/MobLibrary.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Levels/Waves/MobSpawner.h"
#include "_Game/Levels/Waves/WaveData.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

REGISTER_TYPE(Arena);

namespace {

const std::string ExperienceKey = "arenaMultiplier";
/// Metres from an arena to its spawners: half the stage's floor across. Farther, a wave's mobs would start off the
/// floor, or by another arena, and might never reach the player.
constexpr float SpawnerReach = 15;

} // namespace

void Arena::Describe(TypeBuilder<Arena>& type)
{
    type.Base<Milestone>();
    type.Field("_infinite", &Arena::_infinite);
}

void Arena::Initialize(Ref<ArenaData> arenaData)
{
    _data = arenaData;
    CheckPlayable();
}

void Arena::CheckPlayable() const
{
    if (!_data)
        return;
    const std::vector<Ref<MobSpawner>> spawners = FindSpawners();
    const Ref<MobMaster> director = MobMaster::Instance();
    const std::string where = fmt::format("{} in {}", Path(), GetSceneObject().GetScene().Path());
    for (const Ref<MobSpawner> spawner : GetComponentsInChildren<MobSpawner>()) {
        // Where the spawner stands, and as far as the area that it draws from reaches, rather than a point that it
        // draws, which would take a number from the game's dice.
        const float distance = glm::distance(spawner->GetTransform().Position(), GetTransform().Position());
        const float spread = spawner->Spread();
        if (!(distance + spread <= SpawnerReach)) {
            // The place and the scale are written where the spawner is laid out, most often a template that the
            // scene holds, and its area in the spawner's own file: those are where the modder would mend it.
            const std::string scene = GetSceneObject().GetScene().Path() + ContentFiles::SceneExtension;
            const Ref<Transform> parent = spawner->GetTransform().Parent();
            const std::string_view placer = parent ? parent->GetSceneObject().ContentFile() : std::string_view();
            const std::string_view own = spawner->ContentFile();
            std::vector<std::string> files;
            if (!placer.empty() && placer != scene)
                files.push_back(fmt::format("laid out in {}", placer));
            if (!own.empty() && own != scene && own != placer)
                files.push_back(fmt::format("from {}", own));
            const std::string from = files.empty() ? "" : fmt::format(" ({})", fmt::join(files, ", "));
            const std::string area =
                spread > 0 ? fmt::format(" and draws its mobs up to {:.0f} m about it", spread) : "";
            throw std::invalid_argument(
                fmt::format("{}: the spawner {}{} stands {:.0f} m from its arena{}, beyond the {} m of the stage's "
                            "floor that its mobs could cross to the player",
                            scene, spawner->Path(), from, distance, area, SpawnerReach));
        }
    }
    // The kinds that some spawner may be drawn for, gathered once, so that a thousand waves over a thousand spawners
    // cost a pass over each. A spawner of no chance is never drawn.
    int drawnKinds = 0;
    for (const Ref<MobSpawner>& spawner : spawners) {
        if (spawner && spawner->Chance() > 0)
            drawnKinds |= static_cast<int>(spawner->GetSpawnerType());
    }
    for (std::size_t i = 0; i < _data->Waves.size(); ++i) {
        const Ref<WaveData> wave = _data->Waves[i].Wave;
        if (!wave)
            continue;
        if ((drawnKinds & static_cast<int>(wave->Spawner)) == 0) {
            throw std::invalid_argument(fmt::format(
                "{}: Waves[{}]: {} asks for a spawner of the kind {}, and the arena that plays it, {}, has none that "
                "may be drawn, so the wave would never come",
                Utilities::FileOf(*_data), i, Utilities::FileOf(*wave), EnumName(wave->Spawner), where));
        }
        for (std::size_t j = 0; j < wave->Mobs.size(); ++j) {
            const Ref<MobData> kind = wave->Mobs[j].Mob;
            if (kind && director && !director->Spawns(*kind)) {
                throw std::invalid_argument(fmt::format(
                    "{}: Mobs[{}]: {} is not in {}, which gives each kind of mob its pool, so it would never spawn",
                    Utilities::FileOf(*wave), j, Utilities::FileOf(*kind),
                    Utilities::FileOf(*GameManager::Library()->Mobs())));
            }
        }
    }
}

std::vector<Ref<MobSpawner>> Arena::FindSpawners() const
{
    std::vector<Ref<MobSpawner>> spawners = GetComponentsInChildren<MobSpawner>();
    if (spawners.empty())
        spawners = {GameManager::Library()->FallbackSpawner()};
    return spawners;
}

void Arena::Enter()
{
    _spawners = GetComponentsInChildren<MobSpawner>();
    if (_spawners.empty())
        _spawners = {Instantiate(GameManager::Library()->FallbackSpawner(), GetTransform())};
    Prepare();
    Milestone::Enter();
}

void Arena::Exit()
{
    ReleaseCommander();
    Milestone::Exit();
}

void Arena::Abandon()
{
    ReleaseCommander();
    Milestone::Abandon();
}

void Arena::Prepare()
{
    Operator::Mob::Experience::Modifier().AddMultiplier(ExperienceKey, _data->ExperienceMultiplier);

    MobMaster& commander = *MobMaster::Instance();
    commander.Clear();
    commander.SetDifficulty(_data->Difficulty);
    commander.SetCenter(Position());
    commander.SetData(_data);
    commander.SetSpawners(_spawners);
    commander.Activate();
    if (!commander.Completed.Contains(this, &Arena::OnCommanderCompleted))
        commander.Completed.Add(this, &Arena::OnCommanderCompleted);
    _duration = 0;
}

float Arena::KillCount() const
{
    return static_cast<float>(MobMaster::Instance()->KillCount());
}

float Arena::Difficulty() const
{
    return _data->Difficulty * Level::Difficulty();
}

float Arena::ZoomModifier() const
{
    return _data->CameraSizeMultiplier;
}

void Arena::OnUpdate()
{
    if (Inside())
        _duration += Time::Delta();
}

void Arena::OnCommanderCompleted()
{
    if (_infinite)
        Prepare();
    else
        Exit();
}

void Arena::ReleaseCommander()
{
    Operator::Mob::Experience::Modifier().RemoveMultiplier(ExperienceKey);
    if (const Ref<MobMaster> commander = MobMaster::Instance()) {
        commander->Completed.Remove(this, &Arena::OnCommanderCompleted);
        commander->Deactivate();
    }
}
