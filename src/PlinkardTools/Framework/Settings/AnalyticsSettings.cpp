/*
 * Registers the analytics section of the settings, whose two switches are listed under the names
 * of their members.
 */
#include "PlinkardTools/Framework/Settings/AnalyticsSettings.h"

namespace PlinkardFramework {

REGISTER_TYPE(AnalyticsSettings);

void AnalyticsSettings::Describe(TypeBuilder<AnalyticsSettings>& type)
{
    type.Field("_logEventsSentInEditor", &AnalyticsSettings::_logEventsSentInEditor);
    type.Field("_sendFpsEvents", &AnalyticsSettings::_sendFpsEvents);
}

} // namespace PlinkardFramework
