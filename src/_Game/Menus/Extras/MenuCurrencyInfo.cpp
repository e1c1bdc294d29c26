/*
 * Animates an amount towards each new value. CountTo runs a tween that feeds ShowValue, and Bounce
 * runs another over the scale; each kills its predecessor first, so two never compete. A flying
 * coin stays in _allCurrencyObjects until its landing calls RemoveCurrencyObject, which bounces.
 */
#include "_Game/Menus/Extras/MenuCurrencyInfo.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UITweens.h"
#include "_Game/Hud/HudRanges.h"
#include "_Game/Hud/Widgets/CurrencyObject.h"

namespace Menus {

REGISTER_TYPE(MenuCurrencyInfo);

void MenuCurrencyInfo::Describe(TypeBuilder<MenuCurrencyInfo>& type)
{
    type.Base<Menu>();
    type.Field("_valueText", &MenuCurrencyInfo::_valueText).With(Required{});
    type.Field("_currencyObjectPrefab", &MenuCurrencyInfo::_currencyObjectPrefab).With(Required{});
    type.Field("_iconTransform", &MenuCurrencyInfo::_iconTransform).With(Required{});
    type.Field("_bounceTransform", &MenuCurrencyInfo::_bounceTransform).With(Required{});
    type.Field("_bounceDuration", &MenuCurrencyInfo::_bounceDuration).With(HudRanges::Animation);
    type.Field("_bounceCurve", &MenuCurrencyInfo::_bounceCurve);
}

void MenuCurrencyInfo::SetInstantly(float value)
{
    // A running count has to stop first, or its next step would overwrite the value set here.
    _refresher.Kill();
    ShowValue(value);
}

void MenuCurrencyInfo::Refresh(float value)
{
    if (!IsActiveAndEnabled())
        return;
    CountTo(value);
    Bounce();
}

void MenuCurrencyInfo::Refresh(float value, Vec3 fromWorldPosition)
{
    if (!IsActiveAndEnabled())
        return;

    const Vec2 from = Camera::Main()->WorldToScreenPoint(fromWorldPosition);
    const Ref<CurrencyObject> coin = Instantiate(_currencyObjectPrefab, GetTransform());
    _allCurrencyObjects.push_back(coin);
    coin->Move(Vec3(from, 0), _iconTransform->Position(), Bind(this, &MenuCurrencyInfo::RemoveCurrencyObject));
    CountTo(value);
}

void MenuCurrencyInfo::Bounce()
{
    // At time 1 the scale is exactly 1, whatever value the curve ends on.
    const auto scale = [this](float time) {
        _bounceTransform->SetLocalScale(Vec3(time < 1 ? _bounceCurve.Evaluate(time) : 1));
    };
    _bouncer.Kill();
    _bouncer = Tweens::Value(this, 0.0f, 1.0f, _bounceDuration, scale).SetEase(Ease::Linear);
}

void MenuCurrencyInfo::OnHideEnd()
{
    // The list is emptied before the loop, so a coin that reports back from RemoveNow cannot erase
    // from the list being walked.
    for (const Ref<CurrencyObject>& coin : std::exchange(_allCurrencyObjects, {}))
        coin->RemoveNow();
    _bouncer.Complete();
    _refresher.Kill();
}

// Starts from the number on show, not the last target: a count from 10 to 20 that is interrupted
// at 15 by a 30 goes on from 15 to 30.
void MenuCurrencyInfo::CountTo(float value)
{
    _refresher.Kill();
    _refresher = Tweens::Value(this, _value, value, REFRESH_TIME, &MenuCurrencyInfo::ShowValue).SetEase(Ease::Linear);
}

void MenuCurrencyInfo::ShowValue(float value)
{
    _value = value;
    _valueText->SetText(Format::Number(Math::FloorToInt(value)));
}

void MenuCurrencyInfo::RemoveCurrencyObject(CurrencyObject& object)
{
    std::erase(_allCurrencyObjects, Ref(object));
    Bounce();
}

} // namespace Menus
