/*
 * Plays a pulse unless haptics are off or the last one was too recent.
 */
#include "PlinkardTools/Core/Helpers/Haptics.h"

#include "Engine/Core/Time.h"

namespace PlinkardTools::Core::Helpers {

bool Haptics::PlayHaptic(HapticsType /*hapticType*/, bool force)
{
    // A refused call leaves _lastHapticTime alone, so frequent requests cannot postpone the next
    // pulse.
    const bool isTooSoon = Time::UnscaledNow() - _lastHapticTime < MIN_DELAY_HAPTICS;
    if (!UseHaptics || (isTooSoon && !force))
        return false;
    HapticFeedback::Play(HapticPreset::LightImpact);
    _lastHapticTime = Time::UnscaledNow();
    return true;
}

} // namespace PlinkardTools::Core::Helpers
