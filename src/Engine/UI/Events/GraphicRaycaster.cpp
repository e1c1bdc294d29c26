#include "Engine/UI/Events/GraphicRaycaster.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasModifier.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <limits>

REGISTER_TYPE(GraphicRaycaster);

namespace {

/// When a canvas is drawn: the greater covers the lesser.
struct DrawOrder {
    /// The screen's camera, then those of its stack, then the overlays.
    int pass = 0;
    int sortingOrder = 0;
    float nearness = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

std::optional<int> PassOf(const Camera& camera)
{
    const Ref<Camera> base = Camera::OnScreen();
    if (!base || !camera.IsActiveAndEnabled())
        return {};
    if (base == &camera)
        return 0;
    const auto found = std::find(base->stack.begin(), base->stack.end(), &camera);
    return found == base->stack.end() ? std::nullopt : std::optional(static_cast<int>(found - base->stack.begin()) + 1);
}

/// Nothing for a canvas that the player does not see.
std::optional<DrawOrder> OrderOf(const Canvas& canvas)
{
    if (canvas.IsScreenOverlay())
        return DrawOrder{std::numeric_limits<int>::max(), canvas.SortingOrder()};
    const Ref<Camera> camera = canvas.ViewingCamera();
    const std::optional<int> pass = camera && canvas.IsSeenBy(*camera) ? PassOf(*camera) : std::nullopt;
    if (!pass)
        return {};
    return DrawOrder{*pass, canvas.SortingOrder(), -camera->WorldToViewportPoint(canvas.GetTransform().Position()).z};
}

bool TakesTouch(const Graphic& graphic, const CanvasState& state, Vec2 screenPoint)
{
    if (!graphic.IsRaycastTarget() || !state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint)))
        return false;
    const Ref<GraphicRaycaster> raycaster = graphic.GetComponentInParent<GraphicRaycaster>();
    if (!raycaster || !raycaster->IsEnabled())
        return false;
    const RectTransform& rect = graphic.GetRectTransform();
    const std::optional<Vec2> point = rect.ScreenToLocal(screenPoint);
    return point && rect.GetRect().Contains(*point);
}

Ref<Graphic> TopmostOn(const Canvas& canvas, Vec2 screenPoint)
{
    const Ref<Camera> camera = canvas.ViewingCamera();
    Ref<Graphic> topmost;
    canvas.ForEachGraphic(camera ? DrawView::Of(*camera) : DrawView::OfScreen(),
                          [&](Graphic& graphic, const CanvasState& state) {
                              if (TakesTouch(graphic, state, screenPoint))
                                  topmost = graphic;
                          });
    return topmost;
}

} // namespace

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& type)
{
    type.Requires<Canvas>();
}

Ref<Graphic> GraphicRaycaster::Raycast(Vec2 screenPoint)
{
    Ref<Graphic> topmost;
    std::optional<DrawOrder> topmostOrder;
    // The renderer's own list, so that a tie goes the way it is drawn: to the canvas enabled last.
    Drawable::All().ForEach([&](const Drawable& drawable) {
        const auto* canvas = dynamic_cast<const Canvas*>(&drawable);
        if (!canvas || Canvas::RootOf(canvas->GetTransform()) != canvas)
            return;
        const std::optional<DrawOrder> order = OrderOf(*canvas);
        if (!order || order < topmostOrder)
            return;
        if (const Ref<Graphic> graphic = TopmostOn(*canvas, screenPoint)) {
            topmost = graphic;
            topmostOrder = order;
        }
    });
    return topmost;
}
