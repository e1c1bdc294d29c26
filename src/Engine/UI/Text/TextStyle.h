#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Asset.h"

/// The material of a font: the finish that many texts share. Lengths are in ems.
class TextStyle final : public Asset {
public:
    static void Describe(TypeBuilder<TextStyle>& type);

    /// No wider than the font's field reaches.
    float outlineWidth = 0;
    Color outlineColor = Color::Black;
    /// A copy of the outlined shape lies this far behind it, unless this is zero.
    Vec2 shadowOffset;
    Color shadowColor = Color::Black;
    /// What the "gradient" tag multiplies the top and the bottom of each letter by.
    Color gradientTop = Color::White;
    Color gradientBottom{1, 0.72f, 0.2f};
};
