#pragma once

#include "Engine/VirtualCamera/CameraBlender.h"

/// Drives the real camera beside it: after the late hooks, it takes the pose and lens of the foremost virtual
/// camera, blending when that changes. With no virtual camera enabled, it leaves the real one alone.
class CameraBrain final : public Component {
public:
    static void Describe(TypeBuilder<CameraBrain>& type);

    /// For the frame loop.
    static void UpdateAll();

    /// Null between blends. Never store the result.
    CameraBlend* ActiveBlend() { return _blender.ActiveBlend(); }

    /// Copied when a blend starts.
    BlendDefinition defaultBlend;
    /// How strongly it feels an `ImpulseSource`.
    float impulseGain = 1;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(Ref<VirtualCameraBase> foremost);

    CameraBlender _blender;
};
