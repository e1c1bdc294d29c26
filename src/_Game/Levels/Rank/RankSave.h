#pragma once

#include "PlinkardTools/Core/Save/SaveData.h"

class RankSave final : public PlinkardTools::Core::Save::ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<RankSave>& type);

    void ResetData() override;

    /// Far beyond what play can reach, and still short of where the experience that a rank takes overflows. A save
    /// is brought within it as it loads, and the inspector sets no rank outside it.
    static constexpr Range Ranks{1, 99};

    int Rank = 1;
    /// Towards the next rank.
    float Experience = 0;

private:
    void OnAfterLoad() override;
};
