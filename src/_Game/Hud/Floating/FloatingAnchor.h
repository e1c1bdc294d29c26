#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tween.h"

/// What an element of an overlay canvas can be kept on: a scene object as a camera sees it, or, with no camera,
/// another element.
struct FloatingAnchor {
    Ref<Transform> target{};
    Ref<Camera> camera{};

    Vec3 ScreenPoint() const;
};

/// Where the elements that hover over the world go on the screen.
namespace Floating {

/// Far off any screen.
inline constexpr Vec3 ParkingPoint{-10000, -10000, 0};

/// Where the camera manager's camera sees the point, or the parking point for one behind it. Nothing with no camera.
std::optional<Vec3> TryProject(Vec3 worldPosition);

/// Keeps the element on its anchor until the tween or the anchor has ended.
Routine Follow(Ref<Transform> element, FloatingAnchor anchor, Tween during);

} // namespace Floating
