#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Scene/Component.h"

struct DrawView;

/// What a graphic inherits from the objects above it.
struct CanvasState {
    Color tint = Color::White;
    /// In pixels. Nothing outside it is seen or touched.
    std::optional<Rect> clip;
    /// Applied after its transform, to how it looks but not to where it is touched.
    std::optional<Mat4> distortion;
    bool blocksRaycasts = true;
};

/// A component that, while it is enabled, changes all the graphics on and under its object.
class CanvasModifier : public Component {
public:
    virtual void Modify(CanvasState& state, const DrawView& view) const = 0;
};
