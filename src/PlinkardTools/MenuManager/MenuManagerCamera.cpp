// The part of the manager that looks after the overlay camera and the feedback canvas.

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"
#include "PlinkardTools/MenuManager/MainCameraTag.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "PlinkardTools/MenuManager/ScreenSpaceCamera.h"

namespace PlinkardTools::Menus {

// Puts the overlay in a camera's stack before handing it out, and may create it on the way. While
// no base camera is remembered, each call tries the stacking again, so an overlay that found none
// earlier can still get one. Empty when `UseScreenSpaceCamera` is off.
Ref<ScreenSpaceCamera> MenuManager::StackedScreenSpaceCamera()
{
    if (!UseScreenSpaceCamera)
        return {};
    const Ref<ScreenSpaceCamera> overlay = GetScreenSpaceCamera();
    TryPutScreenSpaceCameraInStack();
    return overlay;
}

Ref<ScreenSpaceCamera> MenuManager::GetScreenSpaceCamera()
{
    return ScreenSpaceCamera::Exists() ? ScreenSpaceCamera::Instance() : CreateScreenSpaceCamera();
}

Ref<ScreenSpaceCamera> MenuManager::CreateScreenSpaceCamera()
{
    const Ref<SceneObject> object = ::Instantiate(_screenSpaceCameraPrefab);
    object->SetName(_screenSpaceCameraPrefab->Name());
    const Ref<ScreenSpaceCamera> overlay = object->GetComponent<ScreenSpaceCamera>();
    // A new overlay is in no stack yet, and a camera still remembered here would make the next
    // call return at once.
    _screenSpaceCameraStackedIn = {};
    TryPutScreenSpaceCameraInStack();
    overlay->GetCamera()->SetEnabled(true);
    return overlay;
}

void MenuManager::TryPutScreenSpaceCameraInStack()
{
    const Ref<ScreenSpaceCamera> overlay = ScreenSpaceCamera::Instance();
    if (_screenSpaceCameraStackedIn || !overlay)
        return;

    // A main camera that refuses the overlay is not remembered, and the tagged ones are not tried
    // in its place.
    if (const Ref<Camera> main = Camera::Main()) {
        if (overlay->StackOn(*main))
            _screenSpaceCameraStackedIn = main;
        return;
    }
    // The loop goes on after a success: each tagged camera that accepts gets the overlay, and the
    // last of them is remembered.
    for (const Ref<MainCameraTag> tag : FindComponents<MainCameraTag>()) {
        if (overlay->StackOn(*tag->GetCamera()))
            _screenSpaceCameraStackedIn = tag->GetCamera();
    }
}

void MenuManager::EnableScreenSpaceCamera()
{
    if (const Ref<ScreenSpaceCamera> overlay = StackedScreenSpaceCamera())
        overlay->GetCamera()->SetEnabled(true);
}

void MenuManager::CreateUiFeedback()
{
    const Ref<SceneObject> object = ::Instantiate(_uiFeedbackPrefab, GetTransform());
    object->SetName(std::string(UI_FEEDBACK_NAME));
    const auto feedback = object->GetComponent<Animations::UiFeedback>();
    // Each added feedback thus restacks the overlay if need be, and enables it.
    feedback->FeedbackAdded.Add(this, &MenuManager::EnableScreenSpaceCamera);
    feedback->Initialize(StackedScreenSpaceCamera());
}

} // namespace PlinkardTools::Menus
