/*
 * Sets the draw state and measures the scale for the effects that derive from it.
 */
#include "Engine/Graphics/Effects/VisualEffect.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(VisualEffect);

void VisualEffect::Describe(TypeBuilder<VisualEffect>& type)
{
    type.Base<Drawable>();
    type.Field("blend", &VisualEffect::blend);
    type.Field("depthTest", &VisualEffect::depthTest);
    type.Field("screenOverlay", &VisualEffect::screenOverlay);
}

Rect VisualEffect::BeginDraw(DrawList& list, Ref<Sprite> sprite) const
{
    DrawState state;
    state.texture = sprite ? sprite->texture : nullptr;
    state.blend = blend;
    // An overlay is never depth tested, whatever `depthTest` says.
    state.depthTest = depthTest && !screenOverlay;
    list.SetState(state);
    return sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
}

float VisualEffect::UniformScale() const
{
    // Cutting to 3 by 3 drops the position; the columns are the scaled axes, so a scale of (1, 2,
    // 3) gives 3.
    const glm::mat3 axes(GetTransform().LocalToWorld());
    return std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
}
