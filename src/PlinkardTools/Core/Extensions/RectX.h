#pragma once

#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Math/Rect.h"

namespace PlinkardTools::Core::Extensions::RectX {

/// Takes the rectangle's position as the centre of the area, not as its corner.
inline Vec2 GetRandomPosition(const Rect& rect)
{
    return {rect.x + Random::Range(-rect.width / 2, rect.width / 2),
            rect.y + Random::Range(-rect.height / 2, rect.height / 2)};
}

} // namespace PlinkardTools::Core::Extensions::RectX
