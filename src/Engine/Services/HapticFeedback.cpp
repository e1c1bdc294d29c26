#include "Engine/Services/HapticFeedback.h"

namespace {

Vibration VibrationOf(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::Selection: return {0.3f, 0.8f, 20};
    case HapticPreset::Success: return {0.6f, 0.7f, 120};
    case HapticPreset::Warning: return {0.8f, 0.4f, 180};
    case HapticPreset::Failure: return {1, 0.2f, 300};
    case HapticPreset::LightImpact: return {0.4f, 0.6f, 40};
    case HapticPreset::MediumImpact: return {0.7f, 0.5f, 70};
    case HapticPreset::HeavyImpact: return {1, 0.3f, 120};
    case HapticPreset::RigidImpact: return {0.9f, 1, 35};
    case HapticPreset::SoftImpact: return {0.4f, 0, 130};
    case HapticPreset::None: break;
    }
    return {};
}

} // namespace

void HapticFeedback::Play(HapticPreset preset)
{
    if (const Vibration vibration = VibrationOf(preset); vibration.milliseconds > 0)
        Played.Raise(vibration);
}
