/*
 * Passes a mood value to the animator of the newest instance, so one must exist before the call.
 */
#include "_Game/Levels/DayNightMaster.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"

REGISTER_TYPE(DayNightMaster);

void DayNightMaster::Describe(TypeBuilder<DayNightMaster>& type)
{
    type.Field("_animator", &DayNightMaster::_animator).With(Required{});
}

void DayNightMaster::Value(float value)
{
    _instance->_animator->SetFloat("Offset", value);
}
