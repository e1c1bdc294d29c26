/*
 * Turns a screen size into the pixels that a canvas unit covers, either as a fixed factor or by
 * comparing the screen with the reference resolution.
 */
#include "Engine/UI/CanvasScaler.h"

#include "Engine/Core/Math/Math.h"

#include <cmath>

REGISTER_TYPE(CanvasScaler);

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    type.Field("scaleMode", &CanvasScaler::scaleMode);
    type.Field("scaleFactor", &CanvasScaler::scaleFactor).With(ScaleFactors);
    type.Field("referenceResolution", &CanvasScaler::referenceResolution).With(Resolutions);
    type.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    type.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight).With(Ranges::Fraction);
    type.Check(&CanvasScaler::Check);
}

// With a reference of 1080 by 1920, a screen of 1080 by 2400 has the ratios 1 and 1.25. Expand
// gives 1, Shrink 1.25, and matching halfway 1.25 to the power of 0.5, about 1.12.
float CanvasScaler::ScaleFor(Vec2 screenSize) const
{
    if (scaleMode == CanvasScaleMode::ConstantPixelSize)
        return scaleFactor;

    const Vec2 ratio = screenSize / referenceResolution;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink)
        return std::max(ratio.x, ratio.y);
    // A geometric mean, so that twice the width and half the height cancel out.
    return ratio.x * std::pow(ratio.y / ratio.x, Math::Clamp01(matchWidthOrHeight));
}

void CanvasScaler::Check() const
{
    // `ScaleFor` divides by both sides of the reference.
    if (scaleFactor <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        throw std::invalid_argument("the scale factor and the reference resolution must be above 0");
}
