#pragma once

#include "PlinkardTools/Core/Save/SaveData.h"

class RankSave final : public PlinkardTools::Core::Save::ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<RankSave>& type);

    void ResetData() override;

    int Rank = 1;
    /// Towards the next rank.
    float Experience = 0;

private:
    void OnAfterLoad() override;
};
