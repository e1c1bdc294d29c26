/*
 * Tests one bit of a layer mask; layer 33 wraps to bit 1.
 */
#pragma once

namespace PlinkardTools::Core::Extensions::LayerMaskX {

constexpr bool Contains(int layerMask, int layer)
{
    return (layerMask >> (layer & 31) & 1) != 0;
}

} // namespace PlinkardTools::Core::Extensions::LayerMaskX
