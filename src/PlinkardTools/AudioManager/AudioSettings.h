#pragma once

#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"

namespace PlinkardTools::AudioManager {

class AudioSettings final : public Core::DesignPatterns::SingletonScriptableObject<AudioSettings> {
public:
    static void Describe(TypeBuilder<AudioSettings>& type);

    /// A factor on every sound, from 0 to 1.
    float GlobalVolume = 1;
    /// How many players are made at the start.
    int PoolCount = 10;
};

} // namespace PlinkardTools::AudioManager
