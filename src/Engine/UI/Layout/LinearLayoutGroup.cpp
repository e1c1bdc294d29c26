/*
 * Sizes and places children in a row or column, one axis per call. DemandOf reduces a child to a
 * least size, a preferred size and a share of spare room. PreferredSize adds these up to tell the
 * outside what the group wants, and Arrange uses them to divide the room it really has. Along the
 * main axis the children share the room, while across it each is fitted on its own.
 */
#include "Engine/UI/Layout/LinearLayoutGroup.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Layout/LayoutElement.h"

REGISTER_TYPE(LinearLayoutGroup);
REGISTER_TYPE(HorizontalLayoutGroup);
REGISTER_TYPE(VerticalLayoutGroup);

void LinearLayoutGroup::Describe(TypeBuilder<LinearLayoutGroup>& type)
{
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayoutGroup::spacing).With(Ranges::Position);
    type.Field("childWidth", &LinearLayoutGroup::childWidth);
    type.Field("childHeight", &LinearLayoutGroup::childHeight);
}

std::optional<float> LinearLayoutGroup::PreferredSize(int axis) const
{
    const auto items = Items();
    float sum = 0;
    float largest = 0;
    for (const Ref<RectTransform>& item : items) {
        const float size = DemandOf(*item, axis).preferred;
        sum += size;
        largest = std::max(largest, size);
    }
    if (axis != MainAxis())
        return PaddingAlong(axis) + largest;
    // Equal shares must suit the largest child: sizes of 10, 30 and 20 ask for 90 rather than 60.
    const float length = Sizing(axis) == ChildSize::Fill ? largest * items.size() : sum;
    return PaddingAlong(axis) + length + Gaps(items.size());
}

void LinearLayoutGroup::Arrange(int axis) const
{
    if (axis == MainAxis())
        ArrangeAlong(axis);
    else
        ArrangeAcross(axis);
}

float LinearLayoutGroup::Gaps(std::size_t itemCount) const
{
    // The check for none also keeps the unsigned count from wrapping round when 1 is taken from
    // it.
    return itemCount > 0 ? spacing * (itemCount - 1) : 0;
}

LinearLayoutGroup::Demand LinearLayoutGroup::DemandOf(const RectTransform& item, int axis) const
{
    const float present = item.Size()[axis];
    // Least and preferred size are both the present one, so squeezing cannot change it.
    if (Sizing(axis) == ChildSize::Keep)
        return {present, present, 0};

    const LayoutElement* element = Layout::ElementOf(item);
    const float min = element ? element->minSize[axis] : 0;
    const float flexible = element && axis == MainAxis() ? element->flexible : 0;
    if (const auto preferred = Layout::PreferredSize(item, axis))
        return {min, *preferred, flexible};

    // With no wish of its own it stays as it is. What stretches must ask for nothing, or it would feed on itself.
    const bool stretches = flexible > 0 || Sizing(axis) == ChildSize::Fill;
    return stretches ? Demand{0, 0, flexible} : Demand{present, present, 0};
}

void LinearLayoutGroup::ArrangeAlong(int axis) const
{
    const auto items = Items();
    const auto demandOf = [&](const RectTransform& item) {
        // With nothing asked for and equal flexibility, the whole room counts as spare and is
        // split evenly.
        return Sizing(axis) == ChildSize::Fill ? Demand{0, 0, 1} : DemandOf(item, axis);
    };

    Demand total;
    for (const Ref<RectTransform>& item : items) {
        const Demand demand = demandOf(*item);
        total = {total.min + demand.min, total.preferred + demand.preferred, total.flexible + demand.flexible};
    }

    const float room = Room(axis) - Gaps(items.size());
    // Tells how far between least and preferred sizes the children can go: totals of 100 and 200
    // in a room of 150 give 0.5.
    const float granted = Math::InverseLerp(total.min, total.preferred, room);
    // Spare room of 100 shared by flexibilities of 1 and 3 adds 25 and 75. Without a flexible
    // child it stays empty, and the alignment decides where.
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;
    const float length = Math::Lerp(total.min, total.preferred, granted) + spare + Gaps(items.size());

    float start = AlignedStart(axis, length);
    for (const Ref<RectTransform>& item : items) {
        const Demand demand = demandOf(*item);
        const float share = spare > 0 ? spare * demand.flexible / total.flexible : 0;
        const float size = Math::Lerp(demand.min, demand.preferred, granted) + share;
        PlaceItem(*item, axis, start, size);
        start += size + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(int axis) const
{
    const float room = Room(axis);
    for (const Ref<RectTransform>& item : Items()) {
        float size = room;
        if (Sizing(axis) != ChildSize::Fill) {
            const Demand demand = DemandOf(*item, axis);
            // The least size wins over the room: a preferred 80 and a least 60 in a room of 50
            // give 60, which overflows.
            size = std::max(demand.min, std::min(demand.preferred, room));
        }
        PlaceItem(*item, axis, AlignedStart(axis, size), size);
    }
}
