/*
 * Narrows the canvas state's clip to the pixel box around the object's four projected corners, so
 * that nested masks intersect.
 */
#include "Engine/UI/RectMask.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Graphics/DrawView.h"
#include "Engine/UI/RectTransform.h"

REGISTER_TYPE(RectMask);

void RectMask::Describe(TypeBuilder<RectMask>& type)
{
    type.Requires<RectTransform>();
}

void RectMask::Modify(CanvasState& state, const DrawView& view) const
{
    const RectTransform& transform = RectTransform::Of(*this);
    const Rect rect = transform.GetRect();

    Vec2 min(Math::Infinity);
    Vec2 max(-Math::Infinity);
    // Once turned or seen through a camera, a different corner may be the outermost, so all four
    // are measured.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 pixel = view.ToPixels(transform.TransformPoint(Vec3(rect.Min() + rect.Size() * corner, 0)));
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    if (state.clip) {
        min = glm::max(min, state.clip->Min());
        max = glm::min(max, state.clip->Max());
    }
    // Where the two boxes do not meet, this gives an empty clip instead of one with a negative
    // size.
    state.clip = Rect::FromCorners(min, glm::max(min, max));
}
