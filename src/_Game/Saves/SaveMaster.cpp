#include "_Game/Saves/SaveMaster.h"

REGISTER_TYPE(SaveMaster);

void SaveMaster::Describe(TypeBuilder<SaveMaster>& type)
{
    type.Base<SingletonScriptableObject>();
    type.With(PlinkardTools::Core::DesignPatterns::SingletonScriptableObjectAttribute("SaveMaster"));
    type.Field("_saves", &SaveMaster::_saves);
}

void SaveMaster::LoadAll()
{
    for (const Ref<SaveData>& save : Saves())
        save->Load();
}
