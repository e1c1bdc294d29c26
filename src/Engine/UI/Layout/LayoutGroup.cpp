/*
 * Turns a start and a size along one axis, counted from the left or top inside the padding, into a
 * child's size and local position, flipping y because rectangles grow upwards.
 */
#include "Engine/UI/Layout/LayoutGroup.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutElement.h"

REGISTER_TYPE(LayoutGroup);

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Requires<RectTransform>();
    type.Field("padding", &LayoutGroup::padding).With(Ranges::Position);
    type.Field("alignment", &LayoutGroup::alignment);
}

std::span<const Ref<RectTransform>> LayoutGroup::Items() const
{
    _items.clear();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        RectTransform* item = RectTransform::From(child.Get());
        if (!item || !item->GetSceneObject().IsActiveSelf())
            continue;
        if (const LayoutElement* element = Layout::ElementOf(*item); !element || !element->ignoreLayout)
            _items.emplace_back(item);
    }
    return _items;
}

float LayoutGroup::Room(int axis) const
{
    return RectTransform::Of(*this).Size()[axis] - PaddingAlong(axis);
}

float LayoutGroup::AlignedStart(int axis, float size) const
{
    const Vec2 place = ToFractions(alignment);
    // With 100 of room, a size of 40 and a fraction of 0.5, the start is 30.
    return (Room(axis) - size) * (axis == 0 ? place.x : 1 - place.y);
}

void LayoutGroup::PlaceItem(RectTransform& item, int axis, float start, float size) const
{
    // Setting a size makes the item's implied fields explicit, so an unchanged size is left alone.
    if (item.Size()[axis] != size)
        item.SetSize(axis, size);

    const Rect area = RectTransform::Of(*this).GetRect();
    // With the top at 100, a top padding of 10, a start of 20 and a size of 30, the low edge is
    // 40.
    const float lowEdge = axis == 0 ? area.x + padding.x + start : area.Max().y - padding.w - start - size;
    Vec3 position = item.LocalPosition();
    position[axis] = lowEdge + size * item.Pivot()[axis];
    if (position != item.LocalPosition())
        item.SetLocalPosition(position);
}
