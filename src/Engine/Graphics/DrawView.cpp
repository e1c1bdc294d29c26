/*
 * Builds views from a camera or for the screen, and maps positions to pixels through their matrix.
 */
#include "Engine/Graphics/DrawView.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

DrawView DrawView::Of(const Camera& camera)
{
    const Mat4 worldToEye = camera.ViewMatrix();
    const Mat4 eyeToWorld = glm::inverse(worldToEye);
    // The columns of `eyeToWorld` are the eye's right, up and forward axes and then its position,
    // all in world space.
    return {.camera = camera,
            .viewProjection = camera.ProjectionMatrix() * worldToEye,
            .pixelSize = camera.PixelSize(),
            .position = eyeToWorld[3],
            .right = eyeToWorld[0],
            .up = eyeToWorld[1],
            .forward = eyeToWorld[2],
            .isOrthographic = camera.orthographic};
}

DrawView DrawView::OfScreen()
{
    // Deep enough that an element flipping over on the screen is not cut off.
    constexpr float Depth = 100'000;

    DrawView view;
    view.pixelSize = Screen::Size();
    view.viewProjection = glm::orthoLH_NO(0.0f, view.pixelSize.x, 0.0f, view.pixelSize.y, -Depth, Depth);
    return view;
}

Vec2 DrawView::ToPixels(Vec3 point) const
{
    const Vec4 clip = viewProjection * Vec4(point, 1);
    // Takes -1 to 1 onto 0 to the target's size: 0 lands on pixel 400 of 800.
    return (Vec2(clip) / (clip.w == 0 ? 1 : clip.w) + 1.0f) * pixelSize / 2.0f;
}
