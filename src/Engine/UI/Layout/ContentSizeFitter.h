#pragma once

#include "Engine/Scene/Component.h"

/// Gives its object the size that its text, image or layout group would like, growing from the pivot.
class ContentSizeFitter final : public Component {
public:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    void Fit(int axis) const;

    bool horizontal = false;
    bool vertical = false;
};
