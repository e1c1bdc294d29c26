#include "PlinkardTools/MobileDebugger/Capture/UACam.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "PlinkardTools/TouchInput/PinchDetector.h"

namespace PlinkardTools::MobileDebugger {

using namespace TouchInput;

REGISTER_TYPE(UACam);

void UACam::Describe(TypeBuilder<UACam>& type)
{
    type.Field("cam", &UACam::cam);
    type.Field("panSensitivity", &UACam::panSensitivity);
    type.Field("rotateSensitivity", &UACam::rotateSensitivity);
    type.Field("rotatestep", &UACam::rotatestep);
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
