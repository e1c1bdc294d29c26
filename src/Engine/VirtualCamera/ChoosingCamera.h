#pragma once

#include "Engine/VirtualCamera/CameraBlender.h"

/// A virtual camera that shows one of the cameras under it, and blends when its choice changes. While it has no
/// choice, it holds its last shot.
class ChoosingCamera : public VirtualCameraBase {
public:
    static void Describe(TypeBuilder<ChoosingCamera>& type);

    BlendDefinition blend;

protected:
    /// Once a frame.
    virtual Ref<VirtualCameraBase> Choose() = 0;

    /// Makes the choice again now, and cuts to it.
    void CutToChoice();

private:
    CameraState ComputeState() final;

    CameraBlender _blender;
};

/// Goes through a list of shots, from the top each time that it becomes live.
class BlendListCamera final : public ChoosingCamera {
public:
    struct Step {
        static void Describe(TypeBuilder<Step>& type);

        Ref<VirtualCameraBase> camera;
        /// Scaled seconds until the next step, the blend into this one included.
        float hold = 1;
    };

    static void Describe(TypeBuilder<BlendListCamera>& type);

    void OnBecameLive() override;

    std::vector<Step> steps;
    /// Otherwise it stays on the last.
    bool loop = false;

private:
    Ref<VirtualCameraBase> Choose() override;

    double _startTime = 0;
};
