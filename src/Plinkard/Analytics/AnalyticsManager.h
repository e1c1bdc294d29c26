#pragma once

#include <map>
#include <memory>
#include <string>

namespace Plinkard::ZuvoSDK::Analytics {

/// One step of the player's progression. Its end is reported with a "time": the unscaled seconds since its start.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual ILevel& ProgressionStart() = 0;
    virtual ILevel& ProgressionComplete() = 0;
    virtual ILevel& ProgressionFailed() = 0;
};

/// Reports the publisher's events to the engine's `AnalyticsBackend`.
class AnalyticsManager {
public:
    void CustomEvent(const std::string& eventName);

    /// The same name always gives the same level, which lives as long as the manager.
    ILevel& GetLevel(const std::string& levelName);

private:
    std::map<std::string, std::unique_ptr<ILevel>> _levels;
};

} // namespace Plinkard::ZuvoSDK::Analytics
