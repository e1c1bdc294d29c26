#pragma once

#include "Engine/UI/RectTransform.h"

namespace PlinkardTools::Core::Extensions::RectTransformX {

// Each puts one edge that far inside its anchor, and leaves the other three.

inline void SetLeft(RectTransform& rt, float left)
{
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

inline void SetRight(RectTransform& rt, float right)
{
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

inline void SetTop(RectTransform& rt, float top)
{
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

inline void SetBottom(RectTransform& rt, float bottom)
{
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

} // namespace PlinkardTools::Core::Extensions::RectTransformX
