/*
 * Holds cloned shakes in one static list, which `ApplyTo` turns into a single view offset per
 * call, destroying each clone once it is done.
 */
#include "PlinkardTools/CameraManager/RunningShakes.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Instantiate.h"

namespace PlinkardTools::CameraManager::Scripts {

Ref<Shake> RunningShakes::Play(const Shake& shake)
{
    const Ref<Shake> copy = static_cast<Shake&>(Cloning::Clone(shake, {}, nullptr));
    copy->Begin();
    _shakes.push_back(copy);
    return copy;
}

void RunningShakes::StopAll(bool immediate)
{
    for (const Ref<Shake> shake : _shakes) {
        if (shake)
            shake->Stop(immediate);
    }
}

void RunningShakes::ApplyTo(Camera& camera)
{
    if (_shakes.empty())
        return;

    Mat4 offset(1);
    for (Ref<Shake>& shake : _shakes) {
        if (!shake)
            continue;
        offset = shake->ComputeMatrix() * offset;
        if (shake->IsDone())
            Destroy(std::exchange(shake, {}));
    }
    std::erase_if(_shakes, [](Ref<Shake> shake) { return !shake; });

    // Without the reset, each frame's offset would pile on the last one; it also clears the view
    // when the final shake has just ended.
    camera.ResetViewMatrix();
    if (!_shakes.empty())
        camera.SetViewMatrix(offset * camera.ViewMatrix());
}

} // namespace PlinkardTools::CameraManager::Scripts
