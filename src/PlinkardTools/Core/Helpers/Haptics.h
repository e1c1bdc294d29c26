#pragma once

#include "Engine/Services/HapticFeedback.h"

namespace PlinkardTools::Core::Helpers {

/// The gate in front of the motor: the player's switch, and a least time between pulses so that they never blur.
class Haptics {
public:
    using HapticsType = HapticPreset;

    /// In unscaled seconds.
    static constexpr double MIN_DELAY_HAPTICS = 0.1;

    /// Plays a light impact, whichever type is asked for. `force` skips the least time, but not the switch.
    /// Returns whether it played.
    static bool PlayHaptic(HapticsType hapticType = HapticsType::LightImpact, bool force = false);

    static inline bool UseHaptics = true;

private:
    static inline double _lastHapticTime = 0;
};

} // namespace PlinkardTools::Core::Helpers
