#pragma once

#include "Engine/Core/Event.h"

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// One pulse of a motor.
struct Vibration {
    /// From 0 to 1.
    float strength = 0;
    /// From 0, a dull thud, to 1, a crisp tick.
    float sharpness = 0;
    int milliseconds = 0;
};

/// Lets the player feel something, on a device that can.
class HapticFeedback {
public:
    /// The back end passes these on to the motor.
    static inline Event<const Vibration&> Played;

    /// Takes the place of one that is still going.
    static void Play(HapticPreset preset);
};
