#include "_Game/Levels/Flow/Arena.h"

#include "Engine/Engine.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Waves/ArenaData.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Levels/Waves/MobSpawner.h"

REGISTER_TYPE(Arena);

namespace {

const std::string ExperienceKey = "arenaMultiplier";

} // namespace

void Arena::Describe(TypeBuilder<Arena>& type)
{
    type.Base<Milestone>();
    type.Field("_infinite", &Arena::_infinite);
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
