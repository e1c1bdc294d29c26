/*
 * Registers the map asset and the list of maps; a map takes its scene's fields and adds a name and
 * an optional icon.
 */
#include "_Game/Levels/Data/MapData.h"

#include "Engine/Graphics/Images/Sprite.h"

REGISTER_TYPE(MapData);
REGISTER_TYPE(MapLibrary);

void MapData::Describe(TypeBuilder<MapData>& type)
{
    type.Base<SceneData>();
    type.Field("DisplayName", &MapData::DisplayName);
    type.Field("Icon", &MapData::Icon).With(Optional{});
}

void MapLibrary::Describe(TypeBuilder<MapLibrary>& type)
{
    type.Field("_items", &MapLibrary::_items).With(Optional{});
}
