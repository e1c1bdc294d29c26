#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

/// Places its children in equal cells, row by row.
class GridLayoutGroup final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);

    std::optional<float> PreferredSize(int axis) const override;
    void Arrange(int axis) const override;

    Vec2 cellSize{100};
    Vec2 spacing;
    /// With 0, as many as fit.
    int columns = 0;

private:
    /// The columns and rows that this many items take.
    Vec2Int Shape(int itemCount) const;
    float Extent(int axis, int cells) const;
};
