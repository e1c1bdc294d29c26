/*
 * Moves the content by fingers, momentum and springs. The scroll is not stored but measured from
 * the two rectangles, so it stays right when something else moves or resizes the content. Drag
 * events place the content directly, while the late update measures its speed during a drag and
 * coasts with that speed afterwards. Both go through `PlaceContent`, which leaves out the axes
 * that are switched off.
 */
#include "Engine/UI/Controls/ScrollView.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/RectMask.h"

#include <cmath>

REGISTER_TYPE(ScrollView);

namespace {

/// The content moves left to scroll right, but up to scroll down.
constexpr Vec2 ScrollDirection{-1, 1};
/// The share of a finger's movement that the content follows beyond an end.
constexpr float Give = 0.35f;
constexpr float SpringTime = 0.08f;
/// Per second: how fast coasting dies away, and how fast the finger's earlier speed is forgotten.
constexpr float Friction = 2.5f;
constexpr float Forgetting = 25;
/// In canvas units a second.
constexpr float RestSpeed = 4;

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Field("content", &ScrollView::_content).With(Required{});
    type.Field("horizontal", &ScrollView::_horizontal);
    type.Field("vertical", &ScrollView::_vertical);
    type.Requires<RectMask>();
    type.Check(&ScrollView::Check);
}

void ScrollView::Check() const
{
    // `ContentRect` takes the content's local position to be in this object's space, which holds
    // for a direct child.
    if (!_content || _content->Parent() != &GetTransform())
        throw std::invalid_argument("\"content\" must be one of the scroll view's children");
}

Vec2 ScrollView::Scroll() const
{
    const Rect view = RectTransform::Of(*this).GetRect();
    const Rect content = ContentRect();
    return {view.Min().x - content.Min().x, content.Max().y - view.Max().y};
}

Vec2 ScrollView::MaxScroll() const
{
    // Content 500 high in a view of 300 can scroll by 200; content of 200 gives 0 instead of -100.
    return glm::max(ContentRect().Size() - RectTransform::Of(*this).Size(), Vec2(0));
}

void ScrollView::ScrollTo(Vec2 scroll)
{
    // Otherwise a finger still dragging would pull the content away again.
    _drag.reset();
    _velocity = {};
    PlaceContent(WithinEnds(scroll));
}

void ScrollView::OnBeginDrag(const PointerEvent& event)
{
    const std::optional<Vec2> pull = Pull(event);
    if (_drag || !pull)
        return;
    // Caught while it springs back, it carries on from where it is seen.
    const Vec2 scroll = Scroll();
    const Vec2 within = WithinEnds(scroll);
    // This undoes the damping in `OnDrag`. With an end at 100 and the content seen at 135, the
    // undamped scroll is 100 + 35 / 0.35 = 200; with a pull of 20 the origin is 180. The next drag
    // event at the same spot wants 200 again and shows 135, without a jump.
    _drag = Drag{event.fingerId, within + (scroll - within) / Give - *pull, scroll};
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const std::optional<Vec2> pull = Pull(event);
    if (!IsDraggedBy(event) || !pull)
        return;
    const Vec2 wanted = _drag->origin + *pull;
    PlaceContent(Math::Lerp(WithinEnds(wanted), wanted, Give));
}

void ScrollView::OnEndDrag(const PointerEvent& event)
{
    // The velocity is kept, for `Coast` to carry on with.
    if (IsDraggedBy(event))
        _drag.reset();
}

void ScrollView::OnLateUpdate()
{
    const float deltaTime = Time::UnscaledDelta();
    // The speed below is a division by this time.
    if (!_content || deltaTime <= 0)
        return;
    if (_drag) {
        const Vec2 moved = Scroll() - std::exchange(_drag->previous, Scroll());
        // At 60 frames a second the old speed keeps a weight of about 0.66. A finger that rests
        // before it lifts thus leaves hardly any speed to coast with.
        _velocity = Math::Lerp(moved / deltaTime, _velocity, std::exp(-Forgetting * deltaTime));
    } else {
        Coast(deltaTime);
    }
}

void ScrollView::OnDisable()
{
    _drag.reset();
    _velocity = {};
}

std::optional<Vec2> ScrollView::Pull(const PointerEvent& event) const
{
    const std::optional<Vec2> point = RectTransform::Of(*this).ScreenToLocal(event.position);
    // A finger that moves 10 to the left raises the horizontal pull by 10.
    return point ? std::optional(*point * ScrollDirection) : std::nullopt;
}

Rect ScrollView::ContentRect() const
{
    const Rect rect = _content->GetRect();
    const Vec2 position = _content->LocalPosition();
    const Vec2 scale = _content->LocalScale();
    return Rect::FromCorners(position + rect.Min() * scale, position + rect.Max() * scale);
}

void ScrollView::PlaceContent(Vec2 scroll)
{
    // The two flags count as 1 or 0, so even `ScrollTo` cannot move along a disabled axis.
    const Vec2 shift = (scroll - Scroll()) * ScrollDirection * Vec2(_horizontal, _vertical);
    if (shift != Vec2(0))
        _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

void ScrollView::Coast(float deltaTime)
{
    Vec2 scroll = Scroll();
    const Vec2 within = WithinEnds(scroll);
    for (const int axis : {0, 1}) {
        float& speed = _velocity[axis];
        if (scroll[axis] != within[axis]) {
            // The coasting speed feeds the spring, so content that runs past an end slows and
            // returns smoothly.
            scroll[axis] = Math::SmoothDamp(scroll[axis], within[axis], speed, SpringTime, deltaTime);
        } else {
            speed *= std::exp(-Friction * deltaTime);
            scroll[axis] += speed * deltaTime;
        }
        // Exponential decay would not reach zero by itself. Both tests are needed, as content
        // swinging quickly through its target is not yet at rest.
        if (std::abs(speed) < RestSpeed && std::abs(scroll[axis] - within[axis]) < 1) {
            speed = 0;
            scroll[axis] = within[axis];
        }
    }
    PlaceContent(scroll);
}
