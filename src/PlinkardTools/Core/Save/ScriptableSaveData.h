#pragma once

#include "Engine/Core/System/DateTime.h"
#include "PlinkardTools/Core/Save/SaveData.h"

namespace PlinkardTools::Core::Save {

/// The smallest useful save, as a pattern for a game's own.
class ScriptableSaveData : public ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<ScriptableSaveData>& type);

    void ResetData() override { currentLevel = 0; }

    /// Not described, and so not in the file.
    DateTime lastSaveDate;
    int currentLevel = 0;

private:
    void OnAfterSave() override { lastSaveDate = DateTime::Now(); }
};

} // namespace PlinkardTools::Core::Save
