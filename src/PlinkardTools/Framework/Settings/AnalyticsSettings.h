/*
 * Declares the analytics section of the settings: two switches that can be read but not set
 * through its public methods.
 */
#pragma once

#include "PlinkardTools/Framework/Settings/FrameworkModule.h"

namespace PlinkardFramework {

class AnalyticsSettings final : public FrameworkModule {
public:
    static void Describe(TypeBuilder<AnalyticsSettings>& type);

    bool LogEventsSentInEditor() const { return _logEventsSentInEditor; }
    bool SendFpsEvents() const { return _sendFpsEvents; }

private:
    // Unless the settings say otherwise, logging in the editor is off and FPS events are on.
    bool _logEventsSentInEditor = false;
    bool _sendFpsEvents = true;
};

} // namespace PlinkardFramework
