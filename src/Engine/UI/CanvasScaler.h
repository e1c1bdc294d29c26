#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand, ///< the canvas is never smaller than the reference either way, so what fits that fits every screen
    Shrink, ///< it is never larger
};

/// Decides how many pixels a unit of the canvas on its object covers. Without one, it is one.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    float ScaleFor(Vec2 screenSize) const;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    /// For a constant pixel size.
    float scaleFactor = 1;
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// 0 follows the width, 1 the height.
    float matchWidthOrHeight = 0;

private:
    void Check() const;
};
