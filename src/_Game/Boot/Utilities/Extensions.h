#pragma once

#include "_Game/Boot/Utilities/Utilities.h"

/// The general helpers as the `qelt` code knows them: those of `Utilities`, but for the two below.
namespace qelt::Extensions {

using namespace ::Utilities;

/// The axes are the other way round from `Utilities::Convert`.
inline Vec2Int Convert(Vec2Int coordinate, Vec2Int direction)
{
    return Utilities::Convert(coordinate, {direction.y, direction.x});
}

inline Color SetOpacity(Color color, float opacity)
{
    return SetAlpha(color, opacity);
}

} // namespace qelt::Extensions
