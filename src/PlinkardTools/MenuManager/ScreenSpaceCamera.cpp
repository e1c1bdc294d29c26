#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus {

REGISTER_TYPE(ScreenSpaceCamera);

void ScreenSpaceCamera::Describe(TypeBuilder<ScreenSpaceCamera>& type)
{
    type.Requires<Camera>();
}

void ScreenSpaceCamera::OnCreate()
{
    if (_instance)
        Destroy(_instance->GetSceneObject());
    _instance = this;
    GetSceneObject().KeepAcrossLoads();
}

} // namespace PlinkardTools::Menus
