#pragma once

#include "Engine/UI/Alignment.h"
#include "Engine/UI/Layout/LayoutSource.h"
#include "Engine/UI/RectTransform.h"

/// The base of the components that place their object's active children, from the top left.
class LayoutGroup : public Component, public LayoutSource {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    virtual void Arrange(int axis) const = 0;

    /// Left, bottom, right and top.
    Vec4 padding;
    /// Where the children go when they leave room.
    Alignment alignment = Alignment::Center;

protected:
    /// The children that it places. Good until the next call on this group.
    std::span<const Ref<RectTransform>> Items() const;

    float PaddingAlong(int axis) const { return padding[axis] + padding[axis + 2]; }
    /// Its size less the padding.
    float Room(int axis) const;
    /// Where something of that size starts when it is aligned in the room.
    float AlignedStart(int axis, float size) const;
    /// `start` counts from the padding's left or top edge.
    void PlaceItem(RectTransform& item, int axis, float start, float size) const;

private:
    mutable std::vector<Ref<RectTransform>> _items;
};
