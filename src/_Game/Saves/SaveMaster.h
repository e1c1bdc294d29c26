#pragma once

#include "PlinkardTools/Core/DesignPatterns/SingletonScriptableObject.h"
#include "PlinkardTools/Core/ExactClassLookup.h"
#include "PlinkardTools/Core/Save/SaveData.h"

/// The list of all the game's saves, "SaveMaster.asset.json". The boot loads them together; from then on each owner
/// changes its own in memory and calls `Save`.
class SaveMaster final : public PlinkardTools::Core::DesignPatterns::SingletonScriptableObject<SaveMaster> {
public:
    using SaveData = PlinkardTools::Core::Save::SaveData;

    static void Describe(TypeBuilder<SaveMaster>& type);

    static const std::vector<Ref<SaveData>>& Saves() { return Instance()->_saves; }

    static void LoadAll();

    /// The first save whose class is exactly `T`; empty, with an error logged, when none is listed.
    template <std::derived_from<SaveData> T>
    static Ref<T> GetSave()
    {
        return Instance()->_fastSaveAccess.Find<T>(Saves(), "save");
    }

private:
    std::vector<Ref<SaveData>> _saves;
    PlinkardTools::Core::ExactClassLookup _fastSaveAccess;
};
