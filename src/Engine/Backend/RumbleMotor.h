#pragma once

#include "Engine/Services/HapticFeedback.h"

#include <memory>

/// While one exists, haptic feedback goes to a gamepad that can rumble, or else to a phone's own vibrator. With
/// neither it goes nowhere. It must end before the window closes.
class RumbleMotor final : public Owner {
public:
    RumbleMotor();
    ~RumbleMotor() override;

private:
    struct Devices;

    void OnPlayed(const Vibration& vibration);

    std::unique_ptr<Devices> _devices;
};
