#include "_Game/Levels/Waves/ArenaData.h"

#include "_Game/Levels/Waves/WaveData.h"

REGISTER_TYPE(ArenaData);

namespace {

constexpr float MinCameraSizeMultiplier = 0.01f;

} // namespace

void WaveTrigger::Describe(TypeBuilder<WaveTrigger>& type)
{
    type.Field("Wave", &WaveTrigger::Wave);
    type.Field("Time", &WaveTrigger::Time);
}

void ArenaData::Describe(TypeBuilder<ArenaData>& type)
{
    type.Field("Difficulty", &ArenaData::Difficulty);
    type.Field("ExperienceMultiplier", &ArenaData::ExperienceMultiplier);
    type.Field("Waves", &ArenaData::Waves);
    type.Field("CameraSizeMultiplier", &ArenaData::CameraSizeMultiplier);
    type.Check(&ArenaData::Check);
}

void ArenaData::Check() const
{
    if (Waves.empty())
        throw std::invalid_argument("An arena needs at least one wave");
}

void ArenaData::OnFieldsChanged()
{
    CameraSizeMultiplier = std::max(CameraSizeMultiplier, MinCameraSizeMultiplier);
}

float ArenaData::GetDuration() const
{
    float duration = 0;
    for (const WaveTrigger& trigger : Waves)
        duration += trigger.Time;
    return duration;
}

float ArenaData::GetMobCount() const
{
    int count = 0;
    for (const WaveTrigger& trigger : Waves)
        count += trigger.Wave ? trigger.Wave->GetMobCount() : 0;
    return static_cast<float>(count);
}
