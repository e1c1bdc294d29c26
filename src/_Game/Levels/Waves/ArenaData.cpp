#include "_Game/Levels/Waves/ArenaData.h"

#include "_Game/Levels/Waves/WaveData.h"

#include <fmt/format.h>

#include <stdexcept>

REGISTER_TYPE(ArenaData);

namespace {

/// Half to four times the usual view: nearer, the arena's edges are out of sight; farther, a mob is a speck.
constexpr Range CameraSizeMultipliers{0.5, 4};
/// Far above what any arena asks, and far below where a mob's health stops being a number.
constexpr double MostDifficulty = 100;
/// Far above what any arena gives, and still far below what would flood the rank's save.
constexpr float MaxExperienceMultiplier = 100;

} // namespace

void WaveTrigger::Describe(TypeBuilder<WaveTrigger>& type)
{
    type.Field("Wave", &WaveTrigger::Wave).With(Required{});
    type.Field("Time", &WaveTrigger::Time).With(Range{0, WaveData::LongestWait});
}

void ArenaData::Describe(TypeBuilder<ArenaData>& type)
{
    type.Field("Difficulty", &ArenaData::Difficulty).With(Range{0, MostDifficulty});
    type.Field("ExperienceMultiplier", &ArenaData::ExperienceMultiplier).With(Range{0, MaxExperienceMultiplier});
    type.Field("Waves", &ArenaData::Waves).With(Required{});
    type.Field("CameraSizeMultiplier", &ArenaData::CameraSizeMultiplier).With(CameraSizeMultipliers);
    type.Check(&ArenaData::Check);
}

void ArenaData::Check() const
{
    if (!Waves.empty() && Waves.front().Time > WaveData::LongestFirstWait)
        throw std::invalid_argument(
            fmt::format("the first wave's Time must be at most {} s, as the field is empty until "
                        "it comes",
                        WaveData::LongestFirstWait));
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
