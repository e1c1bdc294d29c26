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

    /// The first save whose class is exactly `T`. When none is listed it is empty, with an error logged, and the
    /// program fails (`Application::Fail`): whatever the game keeps there would be lost at every end.
    template <std::derived_from<SaveData> T>
    static Ref<T> GetSave()
    {
        const Ref<T> save = Instance()->_fastSaveAccess.Find<T>(Saves(), "save");
        if (!save)
            FailForLackOf(TypeOf<T>().name);
        return save;
    }

private:
    static void FailForLackOf(std::string_view save);

    std::vector<Ref<SaveData>> _saves;
    PlinkardTools::Core::ExactClassLookup _fastSaveAccess;
};
