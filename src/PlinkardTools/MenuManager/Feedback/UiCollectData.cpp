#include "PlinkardTools/MenuManager/Feedback/UiCollectData.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(UiCollectData);

namespace {

/// In real seconds: what waits for a flock to land, such as a reward's button, waits no longer than this.
constexpr Range Times{0, 10};
/// Shares of the canvas's shorter side: further, an icon sets off from far outside the screen.
constexpr Range Shifts{-10, 10};

} // namespace

void UiCollectData::Describe(TypeBuilder<UiCollectData>& type)
{
    type.Field("_initialDelay", &UiCollectData::_initialDelay).With(Times);
    type.Field("_prefab", &UiCollectData::_prefab).With(Required{});
    type.Field("_prewarmObjectsCount", &UiCollectData::_prewarmObjectsCount).With(Ranges::Count);
    type.Field("_spawnDuration", &UiCollectData::_spawnDuration).With(Times);
    type.Field("_currencyAmount", &UiCollectData::_currencyAmount).With(Range::AtLeast(0));
    type.Field("_collectObjectsAmount", &UiCollectData::_collectObjectsAmount).With(Ranges::Count);
    type.Field("_duration", &UiCollectData::_duration).With(Times);
    type.Field("_moveCurve", &UiCollectData::_moveCurve);
    type.Field("_horizontalShiftBounds", &UiCollectData::_horizontalShiftBounds).With(Shifts);
    type.Field("_horizontalShiftCurve", &UiCollectData::_horizontalShiftCurve);
    type.Field("_verticalShiftBounds", &UiCollectData::_verticalShiftBounds).With(Shifts);
    type.Field("_verticalShiftCurve", &UiCollectData::_verticalShiftCurve);
}

float UiCollectData::RollHorizontalShift() const
{
    return Random::Range(_horizontalShiftBounds.x, _horizontalShiftBounds.y);
}

float UiCollectData::RollVerticalShift() const
{
    return Random::Range(_verticalShiftBounds.x, _verticalShiftBounds.y);
}

int UiCollectData::GetObjectsCount(float currency) const
{
    const Vec2 counts = _collectObjectsAmount;
    const float share = Math::InverseLerp(_currencyAmount.x, _currencyAmount.y, currency);
    return Math::RoundToInt(Math::Lerp(counts.x, counts.y, share));
}

} // namespace PlinkardTools::Menus::Animations
