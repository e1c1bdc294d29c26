#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

/// What a row or column does to its children's size along one axis.
enum class ChildSize {
    Keep,
    Preferred, ///< what each asks for; squeezed towards their least sizes when that is too much
    Fill,      ///< the whole breadth of the group, or an equal share of its length
};

/// Places its children one after another.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayoutGroup>& type);

    std::optional<float> PreferredSize(int axis) const override;
    void Arrange(int axis) const override;

    float spacing = 0;
    ChildSize childWidth = ChildSize::Keep;
    ChildSize childHeight = ChildSize::Keep;

private:
    /// What one child, or all together, ask for along an axis.
    struct Demand {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    virtual int MainAxis() const = 0;

    ChildSize Sizing(int axis) const { return axis == 0 ? childWidth : childHeight; }
    float Gaps(std::size_t itemCount) const;
    Demand DemandOf(const RectTransform& item, int axis) const;
    void ArrangeAlong(int axis) const;
    void ArrangeAcross(int axis) const;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
    int MainAxis() const override { return 1; }
};
