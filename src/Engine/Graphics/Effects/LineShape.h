#pragma once

#include "Engine/Graphics/Effects/Shape.h"

/// A straight line between two local points.
class LineShape final : public Shape {
public:
    static void Describe(TypeBuilder<LineShape>& type);

    void Draw(DrawList& list, const DrawView& view) override;

    Vec3 start;
    Vec3 end = Axis::Up;
    /// Whether it lies in its object's xy plane, like paint on the ground, or shows its full width from any side.
    bool flat = false;
};
