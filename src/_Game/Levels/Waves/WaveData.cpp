#include "_Game/Levels/Waves/WaveData.h"

#include "_Game/Actors/Mobs/MobData.h"

#include <algorithm>

namespace {

/// How far from its spawner a mob may be placed, in metres: half the stage's floor across. Farther, it lands by
/// another arena, and may never find its way to the player.
constexpr double MapReach = 15;

} // namespace

REGISTER_TYPE(WaveData);

void MobConfig::Describe(TypeBuilder<MobConfig>& type)
{
    type.Field("Mob", &MobConfig::Mob).With(Required{});
    type.Field("Position", &MobConfig::Position).With(Range{-MapReach, MapReach});
}

bool MobConfig::IsSpawnable() const
{
    return Mob && Mob->Prefab();
}

void WaveData::Describe(TypeBuilder<WaveData>& type)
{
    type.Field("Duration", &WaveData::Duration).With(Range{0, LongestWait});
    type.Field("Spawner", &WaveData::Spawner);
    type.Field("Mobs", &WaveData::Mobs).With(Required{});
}

int WaveData::GetMobCount() const
{
    return static_cast<int>(std::ranges::count_if(Mobs, &MobConfig::IsSpawnable));
}

std::string WaveData::Print() const
{
    std::string names;
    for (const MobConfig& entry : Mobs) {
        if (entry.IsSpawnable())
            names += entry.Mob->DisplayName() + '\n';
    }
    return names;
}
