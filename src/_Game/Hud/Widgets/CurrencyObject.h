#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

/// A coin that flies across the screen to its counter, and destroys itself there.
class CurrencyObject final : public Component {
public:
    using Landed = std::function<void(CurrencyObject&)>;

    static void Describe(TypeBuilder<CurrencyObject>& type);

    /// `onEnd` never comes if it is disabled or removed on the way.
    void Move(Vec3 from, Vec3 to, Landed onEnd);
    void MoveEnded();
    void RemoveNow();

private:
    void OnDisable() override;
    Routine Fly(Vec3 from, Vec3 to);

    float _moveDuration = 0.15f;
    Curve _moveCurve = Curve::Linear();

    Landed _onEnd;
};
