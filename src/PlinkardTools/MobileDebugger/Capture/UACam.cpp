#include "PlinkardTools/MobileDebugger/Capture/UACam.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "PlinkardTools/TouchInput/PinchDetector.h"

namespace PlinkardTools::MobileDebugger {

using namespace TouchInput;

REGISTER_TYPE(UACam);

void UACam::Describe(TypeBuilder<UACam>& type)
{
    // Nothing reads it: the camera that turns is the one on its own object.
    type.Field("cam", &UACam::cam).With(Optional{});
    type.Field("panSensitivity", &UACam::panSensitivity).With(Ranges::Rate);
    type.Field("rotateSensitivity", &UACam::rotateSensitivity).With(Ranges::Rate);
    type.Field("rotatestep", &UACam::rotatestep).With(Ranges::Angle);
}

void UACam::OnUpdate()
{
    GetSceneObject().SetTag(std::string(Camera::MainTag));
    Log::Info("{}", Format::Number(PinchDetector::pinchDistance));
}

void UACam::OnHeld(const FingerTouch& finger)
{
    Transform& transform = GetTransform();
    const Vec3 drag = transform.TransformDirection({finger.delta(), 0});
    transform.SetPosition(transform.Position() - drag * panSensitivity * Time::Delta());
}

void UACam::OnSwipe(const SwipeInfo& swipe)
{
    Vec3 angles = GetTransform().LocalEulerAngles();
    switch (swipe.direction) {
    case SwipeInfo::Direction::UP: angles.x += rotatestep; break;
    case SwipeInfo::Direction::DOWN: angles.x -= rotatestep; break;
    case SwipeInfo::Direction::RIGHT: angles.y += rotatestep; break;
    case SwipeInfo::Direction::LEFT: angles.y -= rotatestep; break;
    }
    GetTransform().SetLocalEulerAngles(angles);
}

} // namespace PlinkardTools::MobileDebugger
