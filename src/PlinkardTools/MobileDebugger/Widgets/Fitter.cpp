/*
 * Adds up the heights of the active children at each update and makes the total its own height,
 * which is 0 when no child counts.
 */
#include "PlinkardTools/MobileDebugger/Widgets/Fitter.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"

namespace PlinkardTools::MobileDebugger {

REGISTER_TYPE(Fitter);

void Fitter::OnUpdate()
{
    float height = 0;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (const RectTransform* rect = RectTransform::From(child.Get()); rect && rect->GetSceneObject().IsActiveSelf())
            height += rect->Size().y;
    }
    RectTransform::Of(*this).SetSize(1, height);
}

} // namespace PlinkardTools::MobileDebugger
