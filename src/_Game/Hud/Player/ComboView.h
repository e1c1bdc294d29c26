#pragma once

#include "Engine/Core/Math/Gradient.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "_Game/Boot/Utilities/TweenBump.h"

class RectTransform;
class Text;

/// The combo counter. It grows, tilts and changes colour with the count, and hides at 0.
class ComboView final : public Component {
public:
    static void Describe(TypeBuilder<ComboView>& type);

    void SetCombo(int comboCount);
    /// The count at which it is largest, from the next `SetCombo` on.
    void SetMax(float max);
    void Refresh();

private:
    void OnCreate() override;

    Ref<Text> _text;
    Ref<RectTransform> _rt;
    Gradient _color;
    /// With no combo, and at the maximum.
    Vec2 _scale{1, 2};
    std::string _format = "COMBO X{0}";
    float _max = 10;
    bool _showIfZero = false;

    TweenBump _bump;
    int _comboCount = 0;
    float _percentage = 0;
};
