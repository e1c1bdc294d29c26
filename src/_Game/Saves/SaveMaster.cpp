/*
 * Loads the game's saves in the order the asset lists them, and fails the program with a message
 * naming the class when GetSave finds none of the wanted type.
 */
#include "_Game/Saves/SaveMaster.h"

#include "Engine/Core/System/Application.h"

REGISTER_TYPE(SaveMaster);

void SaveMaster::Describe(TypeBuilder<SaveMaster>& type)
{
    type.Base<SingletonScriptableObject>();
    type.With(PlinkardTools::Core::DesignPatterns::SingletonScriptableObjectAttribute("SaveMaster"));
    type.Field("_saves", &SaveMaster::_saves).With(Required{});
}

void SaveMaster::LoadAll()
{
    for (const Ref<SaveData>& save : Saves())
        save->Load();
}

void SaveMaster::FailForLackOf(std::string_view save)
{
    Application::Fail(fmt::format("SaveMaster.asset.json lists no {} in its _saves", save));
}
