/*
 * Plays haptic pulses through SDL. The constructor opens the devices and subscribes, and each
 * pulse goes to the gamepad if one was found, or else to the vibrator.
 */
#include "Engine/Backend/RumbleMotor.h"

#include <SDL.h>

#include <algorithm>

namespace {

constexpr Uint32 Subsystems = SDL_INIT_JOYSTICK | SDL_INIT_HAPTIC;

using Gamepad = std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)>;
using Vibrator = std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)>;

Gamepad FindGamepad()
{
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        Gamepad gamepad(SDL_JoystickOpen(i), &SDL_JoystickClose);
        // A gamepad that cannot rumble is closed again as it goes out of scope.
        if (gamepad && SDL_JoystickHasRumble(gamepad.get()))
            return gamepad;
    }
    return {nullptr, &SDL_JoystickClose};
}

Vibrator FindVibrator()
{
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        Vibrator vibrator(SDL_HapticOpen(i), &SDL_HapticClose);
        if (vibrator && SDL_HapticRumbleInit(vibrator.get()) == 0)
            return vibrator;
    }
    return {nullptr, &SDL_HapticClose};
}

/// A gamepad has a heavy motor and a light one. `share` is this one's part of the pulse; at a half, both run in full.
Uint16 MotorSpeed(float strength, float share)
{
    // With strength 1, a share of 0.25 gives 32767, half speed; from 0.5 up it gives 65535.
    return static_cast<Uint16>(strength * std::min(2 * share, 1.0f) * UINT16_MAX);
}

} // namespace

struct RumbleMotor::Devices {
    int joystickCount = SDL_NumJoysticks();
    Gamepad gamepad = FindGamepad();
    Vibrator vibrator = FindVibrator();

    bool AreOutOfDate() const
    {
        // The second test catches a gamepad that was swapped for another, which leaves the count
        // the same.
        return joystickCount != SDL_NumJoysticks() || (gamepad && !SDL_JoystickGetAttached(gamepad.get()));
    }
};

RumbleMotor::RumbleMotor()
{
    // On failure `_devices` stays null, which tells the destructor that there is nothing to quit.
    if (SDL_InitSubSystem(Subsystems) != 0)
        return;
    _devices = std::make_unique<Devices>();
    HapticFeedback::Played.Add(this, &RumbleMotor::OnPlayed);
}

RumbleMotor::~RumbleMotor()
{
    if (!_devices)
        return;
    // The handles have to close before their subsystems quit.
    _devices.reset();
    SDL_QuitSubSystem(Subsystems);
}

void RumbleMotor::OnPlayed(const Vibration& vibration)
{
    if (_devices->AreOutOfDate())
        *_devices = {};

    const auto [strength, sharpness, milliseconds] = vibration;
    if (_devices->gamepad)
        SDL_JoystickRumble(_devices->gamepad.get(), MotorSpeed(strength, 1 - sharpness),
                           MotorSpeed(strength, sharpness), milliseconds);
    else if (_devices->vibrator)
        SDL_HapticRumblePlay(_devices->vibrator.get(), strength, milliseconds);
}
