#pragma once

#include "Engine/Scene/Asset.h"

class WaveData;

struct WaveTrigger {
    static void Describe(TypeBuilder<WaveTrigger>& type);

    Ref<WaveData> Wave;
    /// Seconds of the "Commander" clock since the wave before, or since the arena began.
    float Time = 0;
};

/// What happens in one arena. Content must give it a wave, or it could never end.
class ArenaData final : public Asset {
public:
    static void Describe(TypeBuilder<ArenaData>& type);
    void Check() const;

    int Count() const { return static_cast<int>(Waves.size()); }
    /// Seconds of the "Commander" clock until the last wave, if none is hurried.
    float GetDuration() const;
    float GetMobCount() const;

    /// Multiplies the mobs' health.
    float Difficulty = 1;
    float ExperienceMultiplier = 1;
    std::vector<WaveTrigger> Waves;
    float CameraSizeMultiplier = 1;
};
