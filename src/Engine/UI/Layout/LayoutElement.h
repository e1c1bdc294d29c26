#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// Overrides what its object asks of the layout group above it, or of its own fitter.
class LayoutElement final : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// The group leaves it where it is.
    bool ignoreLayout = false;
    Vec2 minSize;
    /// A negative part overrides nothing.
    Vec2 preferredSize{-1};
    /// Its share of the room left over in a row or column.
    float flexible = 0;
};
