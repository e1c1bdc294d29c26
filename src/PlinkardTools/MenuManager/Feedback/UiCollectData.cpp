#include "PlinkardTools/MenuManager/Feedback/UiCollectData.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

REGISTER_TYPE(UiCollectData);

void UiCollectData::Describe(TypeBuilder<UiCollectData>& type)
{
    type.Field("_initialDelay", &UiCollectData::_initialDelay);
    type.Field("_prefab", &UiCollectData::_prefab);
    type.Field("_prewarmObjectsCount", &UiCollectData::_prewarmObjectsCount);
    type.Field("_spawnDuration", &UiCollectData::_spawnDuration);
    type.Field("_currencyAmount", &UiCollectData::_currencyAmount);
    type.Field("_collectObjectsAmount", &UiCollectData::_collectObjectsAmount);
    type.Field("_duration", &UiCollectData::_duration);
    type.Field("_moveCurve", &UiCollectData::_moveCurve);
    type.Field("_horizontalShiftBounds", &UiCollectData::_horizontalShiftBounds);
    type.Field("_horizontalShiftCurve", &UiCollectData::_horizontalShiftCurve);
    type.Field("_verticalShiftBounds", &UiCollectData::_verticalShiftBounds);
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
