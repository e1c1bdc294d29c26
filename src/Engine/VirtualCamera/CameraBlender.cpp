#include "Engine/VirtualCamera/CameraBlender.h"

#include "Engine/Engine.h"

CameraState CameraBlender::Show(VirtualCameraBase& camera, const BlendDefinition& blend)
{
    if (_live != &camera)
        SwitchTo(camera, blend);

    if (_blend) {
        _blend->time += Time::UnscaledDelta();
        if (_blend->IsComplete())
            _blend.reset();
    }
    if (!_blend)
        return _shown = camera.State();

    if (_outgoing && _outgoing->IsActiveAndEnabled())
        _from = _outgoing->State();
    return _shown = CameraState::Mix(_from, camera.State(), _blend->Weight());
}

void CameraBlender::SwitchTo(VirtualCameraBase& camera, const BlendDefinition& blend)
{
    // A blend that is cut short is left from where it had got to, so the view never jumps.
    _outgoing = _blend ? nullptr : _live;
    _from = _shown;
    if (_live)
        _blend = CameraBlend{blend};
    else
        _blend.reset();

    _live = camera;
    camera.OnBecameLive();
}
