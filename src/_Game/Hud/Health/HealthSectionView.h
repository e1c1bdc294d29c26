#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UIImage.h"

/// One section of a `HealthView`: a fill that moves at once, and behind it one that trails after a drop.
class HealthSectionView final : public Component {
public:
    static void Describe(TypeBuilder<HealthSectionView>& type);

    void SetFillColor(Color color);
    void SetDelayColor(Color color);

    void SetFillAmount(float fillAmount, bool instant);
    void SetDelayFillAmount(float fillAmount, bool instant);

private:
    Ref<UIImage> _fill;
    Ref<UIImage> _delayFill;
    /// Seconds that the trailing fill takes to catch up.
    float _delay = 0.2f;

    Tween _delayTweener;
};
