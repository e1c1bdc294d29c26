#include "_Game/Actors/Mobs/MobLibrary.h"

#include "_Game/Actors/Mobs/MobData.h"

REGISTER_TYPE(MobLibrary);

void MobLibrary::Describe(TypeBuilder<MobLibrary>& type)
{
    type.Field("_items", &MobLibrary::_items).With(Required{});
}
