#pragma once

#include "PlinkardTools/Core/Save/SaveData.h"

class MobData;

/// How far the player has come.
class PlayerSave final : public PlinkardTools::Core::Save::ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<PlayerSave>& type);

    bool HasMob(const MobData& mobData) const;
    /// Records a kind that is met for the first time, and saves. False when it had been met before.
    bool TryAddMob(const MobData& mobData);

    void ResetData() override;

    int LevelToLoad = 0;
    bool TutorialCompleted = false;
    /// The library index of the last level that may be played.
    int LevelUnlocked = 0;
    /// The display names of the kinds that have been introduced.
    std::vector<std::string> mobs;

private:
    void OnAfterLoad() override;
};
