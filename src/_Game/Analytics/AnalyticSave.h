#pragma once

#include "PlinkardTools/Core/Save/SaveData.h"

/// Where the analytics' totals start from. The game reads it and never writes it.
class AnalyticSave final : public PlinkardTools::Core::Save::ConfiguredSaveData {
public:
    static void Describe(TypeBuilder<AnalyticSave>& type);

    void ResetData() override;

    /// In scaled seconds.
    float Playtime = 0;
    /// How many runs have begun.
    int Attempts = 0;

private:
    void OnAfterLoad() override;
};
