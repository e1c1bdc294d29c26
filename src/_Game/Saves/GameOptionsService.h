#pragma once

/// Applies the player's options and stores them in the user save, which each change writes.
namespace GameOptionsService {

bool IsSoundMuted();
bool IsMusicMuted();
bool HapticsEnabled();

/// Sound is every channel of voices, UI and effects.
void MuteSound(bool value);
void MuteMusic(bool value);
void EnableHaptics(bool value);

/// Each returns the new value.
bool ToggleSound();
bool ToggleMusic();
bool ToggleHaptics();

} // namespace GameOptionsService
