/*
 * Lays a pile out as a grid of equal cells, turning a running index into a cell and the cell into
 * a point in the pile's own space. The fields are registered with their ranges, and the derived
 * type adds a single turn for its objects.
 */
#include "PlinkardTools/Vault/Stacks/PackedStackSettings.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Vault {

namespace {

/// With no cells to a row, everything stays in the first.
std::div_t Divide(int index, int cells)
{
    return cells == 0 ? std::div_t{.quot = 0, .rem = index} : std::div(index, cells);
}

/// Cells along one axis. A pile makes an object for each cell that the balance fills.
constexpr Range CellCounts{0, 100};

} // namespace

REGISTER_TYPE(PackedStackSettings);
REGISTER_TYPE(RotatedPackedStackSettings);

void PackedStackSettings::Describe(TypeBuilder<PackedStackSettings>& type)
{
    type.Field("_offset", &PackedStackSettings::_offset).With(Ranges::Position);
    type.Field("_itemBoundSize", &PackedStackSettings::_itemBoundSize).With(Ranges::Distance);
    type.Field("_max", &PackedStackSettings::_max).With(CellCounts);
    type.Field("_stackingPriority", &PackedStackSettings::_stackingPriority);
    type.Check(&PackedStackSettings::Check);
}

// Judges the product, which the range of a single axis cannot do: three axes of 100 make 1,000,000
// cells.
void PackedStackSettings::Check() const
{
    if (Max() > Ranges::Count.max)
        throw std::invalid_argument(
            fmt::format("_max makes {} cells, and a pile holds no more than {}", Max(), Ranges::Count.max));
}

Vec3 PackedStackSettings::GetCenter() const
{
    // The y of zero makes this the middle of the grid's floor, not of its volume.
    return GetTransform().Position() + _offset + _itemBoundSize * Vec3(_max.x, 0, _max.z) / 2.0f;
}

// With the default 5, 10, 5 cells, index 37 by layer gives 37 / 5 = 7 rest 2, then 7 / 5 = 1 rest
// 2, so cell (2, 1, 2); by column it gives (3, 7, 0). An index past the last cell is not cut off:
// it goes on upwards by layer, and along z by column.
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
    type.Field("_eulerOffset", &RotatedPackedStackSettings::_eulerOffset).With(Ranges::Angle);
}

} // namespace PlinkardTools::Vault
