#pragma once

#include "Engine/Tween/Tween.h"
#include "PlinkardTools/CameraManager/ManagedCamera.h"

class VirtualCamera;

/// The camera that looks down on the player. Its orthographic size has three parts with different owners: its own
/// base size, the weapon's change and the arena's factor. A negative duration stands for its usual one.
class PlayerCamera final : public PlinkardTools::CameraManager::Scripts::ManagedCamera {
public:
    static void Describe(TypeBuilder<PlayerCamera>& type);

    float BaseSize() const { return _size; }
    float Change() const { return _change; }
    float ArenaModifier() const { return _arenaModifier; }
    float TotalSize() const { return (_size + _change) * _arenaModifier; }

    /// Follows and faces the target; with none, it stays where it is.
    void Focus(Ref<Transform> target);
    void Focus(Vec3 position);

    void SetBaseSize(float size, float duration);
    void SetSizeChange(float sizeChange, float duration);
    void SetArenaModifier(float modifier, float duration);
    /// Leaves the lens as it is until the next change of size.
    void SetArenaModifier(float modifier) { _arenaModifier = modifier; }
    /// Back to the base size.
    void ResetSize(float duration);
    void TweenToTotalSize(float duration);

    /// Needs a `CameraNoise` on the virtual camera.
    void Shake(float amplitude, float frequency, float duration);

    /// Pans from what it follows to `transform` and zooms in, calls `onTarget`, stays for `duration`, pans back and
    /// calls `then`, which should give it something to follow again. It replaces a running highlight, whose `then` is
    /// never called.
    void Highlight(Ref<Transform> transform, float duration, Action onTarget, Action then);

    using ManagedCamera::Activate;
    void Activate();
    void Deactivate() override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Routine HighlightRoutine(Vec3 start, Vec3 target, float duration, Action onTarget, Action then);
    Routine Pan(Vec3 from, Vec3 to);

    Ref<VirtualCamera> _virtualCamera;
    float _size = 10;
    float _transitionDuration = 0.5f;

    float _change = 0;
    float _arenaModifier = 1;
    Tween _sizeTween;
    RoutineHandle _highlightRoutine;
    /// What it follows when it is given a point.
    Ref<Transform> _panTarget;
};
