/*
 * Copies the position and size of the canvas above it in the late update, after ordinary updates
 * may have changed them; with no active camera it leaves its rectangle as it was.
 */
#include "PlinkardTools/MenuManager/Curtain/FullScreenUi.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"

namespace PlinkardTools::Menus::Transitions {

REGISTER_TYPE(FullScreenUi);

void FullScreenUi::OnLateUpdate()
{
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera || !camera->IsActiveAndEnabled())
        return;
    const RectTransform& canvas = GetComponentInParent<Canvas>()->GetRectTransform();
    RectTransform& own = RectTransform::Of(*this);
    own.SetPosition(canvas.Position());
    own.SetSizeDelta(canvas.SizeDelta());
}

} // namespace PlinkardTools::Menus::Transitions
