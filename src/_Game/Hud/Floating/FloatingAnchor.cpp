/*
 * Projects world points for elements that hover over the scene, and keeps an element on its anchor
 * frame by frame.
 */
#include "_Game/Hud/Floating/FloatingAnchor.h"

#include "PlinkardTools/CameraManager/CameraManager.h"

Vec3 FloatingAnchor::ScreenPoint() const
{
    return camera ? camera->WorldToScreenPoint(target->Position()) : target->Position();
}

std::optional<Vec3> Floating::TryProject(Vec3 worldPosition)
{
    const auto manager = PlinkardTools::CameraManager::Scripts::CameraManager::Instance();
    if (!manager || !manager->GetCamera())
        return {};
    const Vec3 point = manager->GetCamera()->WorldToScreenPoint(worldPosition);
    // A point behind the camera still gets an x and y, which could fall on the screen, so the
    // depth decides.
    return point.z > 0 ? point : ParkingPoint;
}

Routine Floating::Follow(Ref<Transform> element, FloatingAnchor anchor, Tween during)
{
    // Noted before the first wait, since a destroyed camera later looks like one that was never
    // given. The first must end the following, the second must not.
    const bool needsCamera = static_cast<bool>(anchor.camera);
    while (during && anchor.target && (anchor.camera || !needsCamera)) {
        element->SetPosition(anchor.ScreenPoint());
        co_await NextFrame{};
    }
}
