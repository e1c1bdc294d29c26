#include "_Game/Weapons/Data/AmmoData.h"

#include "Engine/Graphics/Images/Sprite.h"

REGISTER_TYPE(AmmoData);

namespace {

/// Pixels between two rounds of the hud's row. Farther apart, a full magazine runs off the screen.
constexpr Range Spacings{-100, 100};

} // namespace

void AmmoData::Describe(TypeBuilder<AmmoData>& type)
{
    type.Field("Name", &AmmoData::_label);
    type.Field("Icon", &AmmoData::_icon).With(Optional{});
    type.Field("Outline", &AmmoData::_outline).With(Optional{});
    type.Field("Empty", &AmmoData::_empty).With(Optional{});
    type.Field("Spacing", &AmmoData::_spacing).With(Spacings);
}
