/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. OnEnable and OnDisable maintain the list that the static lookups read. The screen
 * conversions scale the viewport ones by PixelSize, and those rest on ViewMatrix and HalfHeightAt
 * instead of ProjectionMatrix, so a change to how the view is projected must be made in both
 * places.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/GraphicsDevice.h"

#include <glm/ext/matrix_clip_space.hpp>

REGISTER_TYPE(Camera);

namespace {

// In the order of enabling, which Main and OnScreen use to choose between equals.
std::vector<Ref<Camera>> enabledCameras;

} // namespace

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize).With(ViewSizes);
    type.Field("fieldOfView", &Camera::fieldOfView).With(FieldsOfView);
    type.Field("nearClip", &Camera::nearClip).With(ClipDistances);
    type.Field("farClip", &Camera::farClip).With(ClipDistances);
    type.Field("background", &Camera::background);
    // Any pattern of bits is a choice of layers.
    type.Field("cullingMask", &Camera::cullingMask).With(Ranges::Free);
    type.Field("priority", &Camera::priority).With(Ranges::Free);
    type.Field("renderType", &Camera::renderType);
    type.Field("stack", &Camera::stack).With(Optional{});
    // Without one it draws to the screen.
    type.Field("target", &Camera::target).With(Optional{});
    type.Check(&Camera::Check);
}

// Holds the rules that join several fields, which a range on one field cannot express. An
// orthographic view may have a nearClip of 0 or less as far as this goes.
void Camera::Check() const
{
    if (farClip <= nearClip)
        throw std::invalid_argument("farClip must lie beyond nearClip");
    if (orthographic && orthographicSize <= 0)
        throw std::invalid_argument("orthographicSize must be above 0");
    if (!orthographic && (nearClip <= 0 || fieldOfView <= 0 || fieldOfView >= 180))
        throw std::invalid_argument("a perspective view needs a nearClip above 0 and a fieldOfView between 0 and 180");
}

void Camera::OnEnable()
{
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(enabledCameras, Ref(this));
}

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera> camera : enabledCameras) {
        if (camera->GetSceneObject().Tag() == MainTag)
            return camera;
    }
    return {};
}

Ref<Camera> Camera::OnScreen()
{
    Ref<Camera> best;
    for (const Ref<Camera>& camera : All()) {
        // With equal priorities the camera enabled last wins, because of the `>=`.
        if (camera->renderType == CameraRenderType::Base && !camera->target &&
            (!best || camera->priority >= best->priority))
            best = camera;
    }
    return best;
}

const std::vector<Ref<Camera>>& Camera::All()
{
    return enabledCameras;
}

Vec2 Camera::PixelSize() const
{
    return target ? Vec2(target->Size()) : Screen::Size();
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

float Camera::HalfHeightAt(float distance) const
{
    // A field of view of 60 degrees at distance 10 gives 10 * tan(30°), about 5.77. An
    // orthographic view is the same at any distance.
    return orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 Camera::ViewMatrix() const
{
    if (_viewOverride)
        return *_viewOverride;
    // The inverse of the camera's placement: for a unit rotation the conjugate undoes the turn,
    // and the position has to be turned back as well before it is subtracted.
    const Quat unturn = glm::conjugate(GetTransform().Rotation());
    return Compose(unturn * -GetTransform().Position(), unturn, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const
{
    // Left-handed, as z points forward, with depths from -1 to 1 after projection.
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    // The full width and height of the view at the point's depth. With an orthographicSize of 5
    // the height is 10, so a point 2.5 above the axis lands at 0.75. Behind a perspective eye the
    // extent is negative.
    const Vec2 extent = Vec2(Aspect(), 1) * (2 * HalfHeightAt(seen.z));
    // A point level with a perspective eye has no projection.
    return {extent.y == 0 ? Vec2(0.5f) : Vec2(seen) / extent + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    // The 1 leaves z as a distance while x and y become pixels.
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    // Must mirror the extent in WorldToViewportPoint for the two to undo each other.
    const Vec2 extent = Vec2(Aspect(), 1) * (2 * HalfHeightAt(viewport.z));
    return glm::inverse(ViewMatrix()) * Vec4((Vec2(viewport) - 0.5f) * extent, viewport.z, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    // Joining the near and far points under one pixel suits both kinds of view: perspective rays
    // spread out and orthographic ones stay parallel.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Render() const
{
    if (GraphicsDevice* device = GraphicsDevice::Current(); device && target)
        device->Render(*this);
}
