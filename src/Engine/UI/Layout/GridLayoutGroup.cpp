#include "Engine/UI/Layout/GridLayoutGroup.h"

#include "Engine/Core/Math/Math.h"

namespace {

/// So that rounding never costs a column that fits exactly.
constexpr float FitTolerance = 0.01f;

} // namespace

REGISTER_TYPE(GridLayoutGroup);

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Base<LayoutGroup>();
    type.Field("cellSize", &GridLayoutGroup::cellSize).With(RectTransform::Sizes);
    type.Field("spacing", &GridLayoutGroup::spacing).With(Ranges::Position);
    // No more are used than there are items.
    type.Field("columns", &GridLayoutGroup::columns).With(Range::AtLeast(0));
}

std::optional<float> GridLayoutGroup::PreferredSize(int axis) const
{
    const int count = static_cast<int>(Items().size());
    // With no set columns it would like a single row: to ask for the width it has would keep it at that for ever.
    const int cells = axis == 0 && columns <= 0 ? count : Shape(count)[axis];
    return PaddingAlong(axis) + Extent(axis, cells);
}

void GridLayoutGroup::Arrange(int axis) const
{
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2Int shape = Shape(count);
    const float start = AlignedStart(axis, Extent(axis, shape[axis]));
    for (int i = 0; i < count; ++i) {
        const int cell = axis == 0 ? i % shape.x : i / shape.x;
        PlaceItem(*items[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

Vec2Int GridLayoutGroup::Shape(int itemCount) const
{
    if (itemCount == 0)
        return {};
    const int fitting = Math::FloorToInt((Room(0) + spacing.x + FitTolerance) / (cellSize.x + spacing.x));
    const int across = std::clamp(columns > 0 ? columns : fitting, 1, itemCount);
    return {across, (itemCount + across - 1) / across};
}

float GridLayoutGroup::Extent(int axis, int cells) const
{
    return cells > 0 ? cells * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}
