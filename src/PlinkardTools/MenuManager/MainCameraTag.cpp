/*
 * Stacks the manager's overlay camera on a tagged base camera each time the tag is enabled, and
 * does nothing when there is no manager, no overlay camera or another render type.
 */
#include "PlinkardTools/MenuManager/MainCameraTag.h"

#include "PlinkardTools/MenuManager/MenuManager.h"
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"

namespace PlinkardTools::Menus {

REGISTER_TYPE(MainCameraTag);

void MainCameraTag::Describe(TypeBuilder<MainCameraTag>& type)
{
    type.Requires<Camera>();
}

void MainCameraTag::OnEnable()
{
    if (!MenuManager::Exists() || GetCamera()->renderType != CameraRenderType::Base)
        return;
    if (const Ref<ScreenSpaceCamera> overlay = MenuManager::Instance()->StackedScreenSpaceCamera())
        overlay->StackOn(*GetCamera());
}

} // namespace PlinkardTools::Menus
