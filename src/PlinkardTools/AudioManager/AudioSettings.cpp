/*
 * Registers the audio settings as a singleton asset and exposes two fields, each with a range: the
 * global volume and the size of the starting pool.
 */
#include "PlinkardTools/AudioManager/AudioSettings.h"

namespace PlinkardTools::AudioManager {

REGISTER_TYPE(AudioSettings);

void AudioSettings::Describe(TypeBuilder<AudioSettings>& type)
{
    type.Base<SingletonScriptableObject>();
    type.With(Core::DesignPatterns::SingletonScriptableObjectAttribute("AudioSettings"));
    type.Field("GlobalVolume", &AudioSettings::GlobalVolume).With(Ranges::Fraction);
    type.Field("PoolCount", &AudioSettings::PoolCount).With(Ranges::Count);
}

} // namespace PlinkardTools::AudioManager
