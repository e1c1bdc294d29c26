#include "_Game/Weapons/Data/AmmoData.h"

#include "Engine/Graphics/Images/Sprite.h"

REGISTER_TYPE(AmmoData);

void AmmoData::Describe(TypeBuilder<AmmoData>& type)
{
    type.Field("Name", &AmmoData::_label);
    type.Field("Icon", &AmmoData::_icon);
    type.Field("Outline", &AmmoData::_outline);
    type.Field("Empty", &AmmoData::_empty);
    type.Field("Spacing", &AmmoData::_spacing);
}
