/*
 * Registers the window's middle and width as fields, but not `Area`.
 */
#include "_Game/Weapons/Runtime/QuickReloadSettings.h"

void QuickReloadSettings::Describe(TypeBuilder<QuickReloadSettings>& type)
{
    type.Field("Position", &QuickReloadSettings::Position);
    type.Field("Range", &QuickReloadSettings::Range);
}
