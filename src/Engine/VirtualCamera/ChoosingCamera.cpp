/*
 * Lets a derived camera's `Choose` pick a child and passes the pick to its own blender, whose
 * result becomes this camera's state. `BlendListCamera` picks by the scaled time since it became
 * live.
 */
#include "Engine/VirtualCamera/ChoosingCamera.h"

#include "Engine/Engine.h"

REGISTER_TYPE(ChoosingCamera);
REGISTER_TYPE(BlendListCamera);

void ChoosingCamera::Describe(TypeBuilder<ChoosingCamera>& type)
{
    type.Base<VirtualCameraBase>();
    type.Field("blend", &ChoosingCamera::blend);
}

CameraState ChoosingCamera::ComputeState()
{
    const auto choice = Choose();
    // With no enabled choice, the blender is left untouched and last frame's state is returned.
    return choice && choice->IsActiveAndEnabled() ? _blender.Show(*choice, blend) : State();
}

void ChoosingCamera::CutToChoice()
{
    _blender.Reset();
    RefreshState();
}

void BlendListCamera::Step::Describe(TypeBuilder<Step>& type)
{
    type.Field("camera", &Step::camera).With(Required{});
    type.Field("hold", &Step::hold).With(Ranges::Duration);
}

void BlendListCamera::Describe(TypeBuilder<BlendListCamera>& type)
{
    type.Base<ChoosingCamera>();
    type.Field("steps", &BlendListCamera::steps).With(Required{});
    type.Field("loop", &BlendListCamera::loop);
}

void BlendListCamera::OnBecameLive()
{
    // Set before `CutToChoice`, which calls `Choose` at once and reads it.
    _startTime = Time::Now();
    CutToChoice();
}

Ref<VirtualCameraBase> BlendListCamera::Choose()
{
    float length = 0;
    for (const Step& step : steps)
        length += step.hold;

    auto time = static_cast<float>(Time::Now() - _startTime);
    if (loop && length > 0)
        time = Math::Repeat(time, length);

    for (const Step& step : steps) {
        time -= step.hold;
        // With holds of 1 and 2, a time of 1.5 leaves 0.5 after the first step and -1.5 after the
        // second, which is chosen.
        if (time < 0 || &step == &steps.back())
            return step.camera;
    }
    return {};
}
