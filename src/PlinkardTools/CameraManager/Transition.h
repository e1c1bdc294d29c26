#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Asset.h"
#include "Engine/VirtualCamera/CameraBlend.h"

namespace PlinkardTools::CameraManager::Scripts {

class ManagedCamera;

/// A blend style, or a curve for the custom style. Either converts to it.
struct BlendShape {
    BlendShape(BlendStyle blendStyle = BlendStyle::EaseInOut) : style(blendStyle) {}
    BlendShape(Curve customCurve) : style(BlendStyle::Custom), curve(std::move(customCurve)) {}

    BlendStyle style;
    Curve curve;
};

/// One blend between two managed cameras. The manager plays a copy, which holds the running state.
class Transition final : public Asset {
public:
    /// Which changes to the time left in a blend are let through.
    enum class UpdateDurationTypes { Both, Shorter, Longer };

    static void Describe(TypeBuilder<Transition>& type);

    static Ref<Transition> Create(float duration, BlendShape shape = {});

    /// Stretches the blend that the brain is performing, keeping the share already done. The callback of the
    /// transition that began it still comes at its own time.
    static void UpdateDuration(float duration, UpdateDurationTypes type = UpdateDurationTypes::Both);

    float Duration() const { return _duration; }
    BlendStyle Style() const { return _style; }
    const Curve& GetCurve() const { return _curve; }

    /// Hands the view from one camera to the other and calls back after the duration, in real time. When either
    /// camera is absent, it calls back at once.
    void Play(Ref<ManagedCamera> managedCameraOut, Ref<ManagedCamera> managedCameraIn, Action callback);
    /// Stops waiting for the end. The blend itself goes on.
    void Kill(bool callback = false);

private:
    Routine CallBackAtEnd();
    void CallBack();

    float _duration = 0.5f;
    BlendStyle _style = BlendStyle::EaseInOut;
    Curve _curve;

    /// Empty once it has been called.
    Action _callback;
    RoutineHandle _callbackEndBlendRoutine;
};

} // namespace PlinkardTools::CameraManager::Scripts
