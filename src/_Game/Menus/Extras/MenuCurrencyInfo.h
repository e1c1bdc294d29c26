#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/Tween/Tween.h"
#include "_Game/Menus/GameMenu.h"

class CurrencyObject;
class Text;
class Transform;

namespace Menus {

/// A counter that counts up to each new amount, and bounces. It ignores changes while it is not shown.
class MenuCurrencyInfo final : public SingleMenu<MenuCurrencyInfo> {
public:
    static constexpr float REFRESH_TIME = 0.5f;

    static void Describe(TypeBuilder<MenuCurrencyInfo>& type);

    void SetInstantly(float value);
    void Refresh(float value);
    /// Also flies a coin from that point of the world, and bounces when that lands.
    void Refresh(float value, Vec3 fromWorldPosition);
    void Bounce();

private:
    void OnHideEnd() override;
    void CountTo(float value);
    void ShowValue(float value);
    void RemoveCurrencyObject(CurrencyObject& object);

    Ref<Text> _valueText;
    Ref<CurrencyObject> _currencyObjectPrefab;
    Ref<Transform> _iconTransform;
    Ref<Transform> _bounceTransform;
    float _bounceDuration = 0.25f;
    Curve _bounceCurve;

    float _value = 0;
    std::vector<Ref<CurrencyObject>> _allCurrencyObjects;
    Tween _refresher;
    Tween _bouncer;
};

} // namespace Menus
