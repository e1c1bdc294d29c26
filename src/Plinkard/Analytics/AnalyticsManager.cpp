#include "Plinkard/Analytics/AnalyticsManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Services/AnalyticsBackend.h"

namespace Plinkard::ZuvoSDK::Analytics {

namespace {

using Kind = AnalyticsEvent::Kind;

class TimedLevel final : public ILevel {
public:
    explicit TimedLevel(std::string number) : _number(std::move(number)) {}

    ILevel& ProgressionStart() override
    {
        _startTime = Time::UnscaledNow();
        AnalyticsBackend::Current().Send({.name = _number, .kind = Kind::LevelStart});
        return *this;
    }

    ILevel& ProgressionComplete() override { return ReportEnd(Kind::LevelComplete); }
    ILevel& ProgressionFailed() override { return ReportEnd(Kind::LevelFail); }

private:
    ILevel& ReportEnd(Kind kind)
    {
        const auto seconds = static_cast<float>(Time::UnscaledNow() - _startTime);
        AnalyticsBackend::Current().Send({.name = _number, .fields = {{"time", seconds}}, .kind = kind});
        return *this;
    }

    std::string _number;
    double _startTime = 0;
};

} // namespace

void AnalyticsManager::CustomEvent(const std::string& eventName)
{
    AnalyticsBackend::Current().Send({.name = eventName, .kind = Kind::Custom});
}

ILevel& AnalyticsManager::GetLevel(const std::string& levelName)
{
    std::unique_ptr<ILevel>& level = _levels[levelName];
    if (!level)
        level = std::make_unique<TimedLevel>(levelName);
    return *level;
}

} // namespace Plinkard::ZuvoSDK::Analytics
