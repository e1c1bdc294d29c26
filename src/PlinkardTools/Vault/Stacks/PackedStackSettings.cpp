#include "PlinkardTools/Vault/Stacks/PackedStackSettings.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Vault {

namespace {

/// With no cells to a row, everything stays in the first.
std::div_t Divide(int index, int cells)
{
    return cells == 0 ? std::div_t{.quot = 0, .rem = index} : std::div(index, cells);
}

} // namespace

REGISTER_TYPE(PackedStackSettings);
REGISTER_TYPE(RotatedPackedStackSettings);

void PackedStackSettings::Describe(TypeBuilder<PackedStackSettings>& type)
{
    type.Field("_offset", &PackedStackSettings::_offset);
    type.Field("_itemBoundSize", &PackedStackSettings::_itemBoundSize);
    type.Field("_max", &PackedStackSettings::_max);
    type.Field("_stackingPriority", &PackedStackSettings::_stackingPriority);
}

Vec3 PackedStackSettings::GetCenter() const
{
    return GetTransform().Position() + _offset + _itemBoundSize * Vec3(_max.x, 0, _max.z) / 2.0f;
}

Vec3 PackedStackSettings::GetLocalPosition(int index) const
{
    const bool isByLayer = _stackingPriority == StackingModePriority::Surface;
    const std::div_t first = Divide(index, isByLayer ? _max.x : _max.y);
    const std::div_t second = Divide(first.quot, isByLayer ? _max.z : _max.x);
    const Vec3 cell = isByLayer ? Vec3(first.rem, second.quot, second.rem) : Vec3(second.rem, first.rem, second.quot);
    return _offset + _itemBoundSize * (cell + 0.5f);
}

void RotatedPackedStackSettings::Describe(TypeBuilder<RotatedPackedStackSettings>& type)
{
    type.Base<PackedStackSettings>();
    type.Field("_eulerOffset", &RotatedPackedStackSettings::_eulerOffset);
}

} // namespace PlinkardTools::Vault
