/*
 * Attaches an SDL virtual gamepad after a motor exists and a preset has played, then checks
 * through its rumble callback that light and heavy presets drive it with rising strength and that
 * nothing arrives once it is detached.
 */
#include "Engine/Backend/RumbleMotor.h"
#include "support/Test.h"

#include <SDL.h>

TEST(RumbleMotor, ReachesAGamepadThatIsPluggedInDuringPlay)
{
    RumbleMotor motor;
    HapticFeedback::Play(HapticPreset::HeavyImpact);

    // Static, because SDL takes the callback as a plain function pointer, so the lambda cannot
    // capture.
    static int speed = 0;
    SDL_VirtualJoystickDesc gamepad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION};
    gamepad.Rumble = [](void*, Uint16 heavy, Uint16 light) {
        speed = heavy + light;
        return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&gamepad);
    ASSERT_GE(index, 0) << SDL_GetError();

    HapticFeedback::Play(HapticPreset::None);
    EXPECT_EQ(speed, 0);
    HapticFeedback::Play(HapticPreset::LightImpact);
    const int lightSpeed = speed;
    EXPECT_GT(lightSpeed, 0);
    HapticFeedback::Play(HapticPreset::HeavyImpact);
    EXPECT_GT(speed, lightSpeed);

    SDL_JoystickDetachVirtual(index);
    speed = 0;
    HapticFeedback::Play(HapticPreset::SoftImpact);
    EXPECT_EQ(speed, 0);
}
