/*
 * Moves a marker each late update to its target's projected position. A point within the screen,
 * less the margin, gets the marker above it, unrotated. One outside is pulled in along the line to
 * the centre until it meets the edge of that box.
 */
#include "_Game/Hud/Floating/UITargetMarker.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Scene/SceneObject.h"

REGISTER_TYPE(UITargetMarker);

namespace {

/// How many times as far from the centre as the box's edge a coordinate lies; 0 inside the box.
float Overshoot(float fromCentre, float halfSize)
{
    if (std::abs(fromCentre) <= halfSize)
        return 0;
    // A margin that uses up half the screen or more gives infinity, and dividing by that puts the
    // marker at the centre.
    return halfSize > 0 ? std::abs(fromCentre) / halfSize : Math::Infinity;
}

} // namespace

void UITargetMarker::Describe(TypeBuilder<UITargetMarker>& type)
{
    type.Field("target", &UITargetMarker::target).With(Optional{});
    type.Field("fixedPart", &UITargetMarker::fixedPart).With(Optional{});
    type.Field("yWorldOffset", &UITargetMarker::yWorldOffset).With(Ranges::Position);
    type.Field("yScreenOffset", &UITargetMarker::yScreenOffset).With(Ranges::Position);
    type.Field("margin", &UITargetMarker::margin).With(Ranges::Position);
}

Ref<Camera> UITargetMarker::MainCamera()
{
    // The main camera is cached and looked up again once the cached one is gone.
    if (!_mainCamera)
        _mainCamera = Camera::Main();
    return _mainCamera;
}

void UITargetMarker::OnLateUpdate()
{
    if (!target || !MainCamera())
        return;

    Vec3 point = _mainCamera->WorldToScreenPoint(target->Position() + Axis::Up * yWorldOffset);
    if (point.z < 0)
        point = -point;

    const Vec2 centre = Screen::Size() / 2.0f;
    const Vec2 halfBox = centre - margin;
    const Vec2 fromCentre = Vec2(point) - centre;
    // The worse axis sets the scale for both, which keeps the direction. With a half box of 900 by
    // 500, an offset of (1800, 250) gives 2 and 0, so the marker stands at (900, 125) from the
    // centre.
    const float overshoot = std::max(Overshoot(fromCentre.x, halfBox.x), Overshoot(fromCentre.y, halfBox.y));

    Transform& marker = GetTransform();
    if (overshoot == 0) {
        marker.SetPosition(point + Axis::Up * yScreenOffset);
        marker.SetRotation({});
    } else {
        marker.SetPosition(Vec3(centre + fromCentre / overshoot, point.z));
        // The marker's up axis points at the centre of the screen.
        marker.SetRotation(LookRotation(Axis::Forward, Vec3(-fromCentre, 0)));
    }
    // Comes last, since turning the marker has turned its children with it.
    if (fixedPart)
        fixedPart->SetRotation({});
}
