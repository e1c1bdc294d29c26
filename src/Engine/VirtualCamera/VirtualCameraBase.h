#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/VirtualCamera/CameraState.h"

#include <optional>

/// A shot that the real camera may take. It draws nothing: a `CameraBrain` shows the enabled one with the highest
/// priority. One that lies directly under another is its parent's to show, and shares the targets that it lacks.
class VirtualCameraBase : public Component {
public:
    static void Describe(TypeBuilder<VirtualCameraBase>& type);

    /// The one that a brain should show. Of equal priorities, the one enabled last.
    static Ref<VirtualCameraBase> Foremost();
    /// Moves every enabled camera on by this frame, shown or not.
    static void AdvanceAll();

    /// The shot as of the latest frame.
    const CameraState& State() const { return _state; }

    /// Its own, or else its parent's.
    Ref<Transform> FollowTarget() const;
    Ref<Transform> LookAtTarget() const;

    /// It has been chosen, by a brain or by its parent, and is about to be shown.
    virtual void OnBecameLive() {}

    int priority = 0;
    Ref<Transform> follow;
    Ref<Transform> lookAt;

protected:
    /// Once a frame, after the cameras under it.
    virtual CameraState ComputeState() = 0;

    void RefreshState() { _state = ComputeState(); }

    /// The camera on that child of its object, if it is enabled.
    Ref<VirtualCameraBase> ChildCamera(int index) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VirtualCameraBase> ParentCamera() const;
    void Advance();

    CameraState _state;
};
