/*
 * Draws one sprite as a rectangle under its object's transform, or turned to the camera.
 */
#include "Engine/Graphics/Effects/SpriteRenderer.h"

#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Base<VisualEffect>();
    // Without one it draws nothing, as while code has yet to hand it one.
    type.Field("sprite", &SpriteRenderer::sprite).With(Optional{});
    type.Field("color", &SpriteRenderer::color);
    type.Field("facesCamera", &SpriteRenderer::facesCamera);
}

void SpriteRenderer::Draw(DrawList& list, const DrawView& view)
{
    // Past this point `sprite` is dereferenced, so it must be set.
    if (!sprite || color.a <= 0)
        return;

    Mat4 toWorld = GetTransform().LocalToWorld();
    if (facesCamera) {
        // The columns' lengths hold the object's scale, so the sprite turns yet keeps its size,
        // and its position in the last column.
        toWorld[0] = Vec4(view.right * glm::length(toWorld[0]), 0);
        toWorld[1] = Vec4(view.up * glm::length(toWorld[1]), 0);
    }
    const Rect uv = BeginDraw(list, sprite);
    list.SetTransform(toWorld);
    list.AddRect(sprite->LocalRect(), uv, color);
}
