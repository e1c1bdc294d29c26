#pragma once

#include "PlinkardTools/Core/Save/SaveData.h"
#include "PlinkardTools/Core/Save/SerializedDate.h"

struct GameOptionData {
    static void Describe(TypeBuilder<GameOptionData>& type);

    void Reset() { *this = {}; }

    bool IsSoundMuted = false;
    bool IsMusicMuted = false;
    bool HapticsEnabled = true;
};

/// How the game has been used, and the options chosen.
class UserSave final : public PlinkardTools::Core::Save::ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<UserSave>& type);

    void ResetData() override;

    /// How many times the game has been started.
    int SessionCount = 0;
    PlinkardTools::Core::Save::SerializedDate LastTimePlayed;
    GameOptionData GameOptions;

private:
    void OnAfterLoad() override;
};
