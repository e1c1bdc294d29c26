/*
 * Keeps a single camera alive across scene loads and, on request, appends it as an overlay to a
 * base camera's stack, at most once.
 */
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus {

REGISTER_TYPE(ScreenSpaceCamera);

void ScreenSpaceCamera::Describe(TypeBuilder<ScreenSpaceCamera>& type)
{
    type.Requires<Camera>();
}

bool ScreenSpaceCamera::StackOn(Camera& base)
{
    if (base.renderType != CameraRenderType::Base || std::ranges::count(base.stack, GetCamera()) > 0)
        return false;
    SetOverlay();
    base.stack.push_back(GetCamera());
    return true;
}

void ScreenSpaceCamera::OnCreate()
{
    // Must come before `_instance` is overwritten, which is the only hold on the old camera here.
    if (_instance)
        Destroy(_instance->GetSceneObject());
    _instance = this;
    GetSceneObject().KeepAcrossLoads();
}

} // namespace PlinkardTools::Menus
