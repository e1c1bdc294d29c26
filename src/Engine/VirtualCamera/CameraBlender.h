#pragma once

#include "Engine/VirtualCamera/CameraBlend.h"
#include "Engine/VirtualCamera/VirtualCameraBase.h"

/// Shows one virtual camera at a time and blends from each to the next, for the brain and for the cameras that
/// choose among their children. Blends run on real time, so that neither a pause nor slow motion holds one up.
class CameraBlender {
public:
    /// Once a frame. A change of camera starts `blend`, or cuts when the one before is gone or there was none.
    CameraState Show(VirtualCameraBase& camera, const BlendDefinition& blend);

    /// Shows nothing, so that the next camera is cut to.
    void Reset()
    {
        _live = _outgoing = {};
        _blend.reset();
    }

    /// Null between blends.
    CameraBlend* ActiveBlend() { return _blend ? &*_blend : nullptr; }

private:
    void SwitchTo(VirtualCameraBase& camera, const BlendDefinition& blend);

    Ref<VirtualCameraBase> _live;
    /// Keeps `_from` up to date, for as long as it is enabled.
    Ref<VirtualCameraBase> _outgoing;
    std::optional<CameraBlend> _blend;
    CameraState _from;
    CameraState _shown;
};
