#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/Core/Math/Gradient.h"
#include "Engine/Graphics/Effects/VisualEffect.h"

/// A band along a row of points that always shows its width to the camera.
class Ribbon : public VisualEffect {
public:
    static void Describe(TypeBuilder<Ribbon>& type);

    void Draw(DrawList& list, const DrawView& view) final;

    /// These two run from its head at 0 to its tail at 1.
    Curve width = Curve::Constant(0.1f);
    Gradient color;
    /// Stretched along it, with its left edge at the head.
    Ref<Sprite> sprite;

protected:
    struct Knot {
        Vec3 position;
        /// From 0 at the head to 1 at the tail.
        float place = 0;
    };

private:
    /// Adds its points in world space, the head first.
    virtual void AppendKnots(std::vector<Knot>& knots) const = 0;
};
