#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Reflection/Limits.h"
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

    /// Screen pixels to a unit of the canvas. Everything on it is laid out and drawn at this size.
    static constexpr Range ScaleFactors{0.01, 100};
    /// Pixels of the screen that the canvas is designed for.
    static constexpr Range Resolutions{1, 16384};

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
