#pragma once

#include "Engine/Core/Math/Vector.h"

/// A corner, the middle of a side or the centre of a rectangle.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That place as fractions of the rectangle, from its bottom left.
inline Vec2 ToFractions(Alignment alignment)
{
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2(column, 2 - row) / 2.0f;
}
