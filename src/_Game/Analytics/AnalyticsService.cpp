/*
 * Times one step at a time and reports its start and outcome to the publisher's SDK, both as level
 * progression and as a custom event. The timer is a single pair of times shared by the whole
 * namespace, so a new step's start overwrites the last one's. An end event stops the timer first
 * and then builds its text from the frozen duration. Apart from that, frame-rate samples pile up
 * through a subscription while a routine sends a summary of them at a fixed period.
 */
#include "_Game/Analytics/AnalyticsService.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Plinkard/PlinkardSDK.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/Core/Helpers/FPS.h"
#include "PlinkardTools/Framework/Settings/FrameworkSettings.h"
#include "_Game/Toolkit.h"

namespace AnalyticsService {

namespace {

using Plinkard::PlinkardSDK::Analytics;
using PlinkardTools::Core::Helpers::FPS;

// With no sample taken, a summary reports min 300 and max 0. As 300 is also where min starts,
// higher rates alone leave it at 300.
struct FpsSamples {
    int count = 0;
    int sum = 0;
    int min = 300;
    int max = 0;
};

bool isStarted = false;
double startTime = 0;
/// Empty while the step runs.
std::optional<double> stopTime;
FpsSamples samples;
RoutineHandle sendLoop;

// Whole hundredths keep a decimal point out of the event's name: step 7 won in 12.34 seconds sends
// "customProgression:success:0007:1234".
void SendStepEnd(std::string_view outcome, const std::string& step)
{
    const std::string hundredths = Format::Number(GetLevelDuration() * 100, "0");
    Analytics().CustomEvent(fmt::format("{}:{}:{}:{}", PROGRESSION_TAG, outcome, step, hundredths));
}

void SendAndLog(const AnalyticsEvent& event)
{
    AnalyticsBackend::Current().Send(event);
    DebugEventDict(event.name, event.fields);
}

} // namespace

void StartAnalytics()
{
    isStarted = true;
}

bool IsAnalyticsStarted()
{
    return isStarted;
}

std::string GetLevelString(int levelIndex)
{
    return Format::Number(levelIndex, "0000");
}

void SendLevelStartEvent(int levelIndex)
{
    StartTimer();
    const std::string step = GetLevelString(levelIndex);
    Analytics().GetLevel(step).ProgressionStart();
    Analytics().CustomEvent(fmt::format("{}:start:{}", PROGRESSION_TAG, step));
}

void SendLevelSuccessEvent(int levelIndex)
{
    StopTimer();
    const std::string step = GetLevelString(levelIndex);
    Analytics().GetLevel(step).ProgressionComplete();
    SendStepEnd("success", step);
}

void SendLevelFailEvent(int levelIndex)
{
    StopTimer();
    const std::string step = GetLevelString(levelIndex);
    Analytics().GetLevel(step).ProgressionFailed();
    SendStepEnd("fail", step);
}

void StartTimer()
{
    stopTime.reset();
    startTime = Time::Now();
}

// Stopping again moves the end to the present, so an end event counts up to itself even if the
// duration was asked for earlier.
void StopTimer()
{
    stopTime = Time::Now();
}

// The first call freezes the timer, and later ones return the same length until the timer is
// started or stopped again. To look at a running step without ending it, use GetCurrentLevelTime.
float GetLevelDuration()
{
    if (!stopTime)
        StopTimer();
    return static_cast<float>(*stopTime - startTime);
}

float GetCurrentLevelTime()
{
    return static_cast<float>(Time::Now() - startTime);
}

// Missing settings count as turned off.
void StartRegisterFps()
{
    const auto settings = PlinkardFramework::FrameworkSettings::GetAnalyticsSettings();
    if (!settings || !settings->SendFpsEvents())
        return;

    // Ends any earlier sampling before the new subscription and loop are made, so that a restart
    // does not leave two at work.
    StopRegisterFps();
    samples = {};
    // The counter starts when it is first asked.
    FPS::GetFPS();
    FPS::Updated.Add(&GetFps);
    sendLoop = CoroutineService::Start(FpsEventLoop());
}

void StopRegisterFps()
{
    FPS::Updated.Remove(&GetFps);
    sendLoop.Stop();
}

bool IsRegisteringFps()
{
    return static_cast<bool>(sendLoop);
}

// Once the limit is reached, sum and extremes stand still too, so the average stays true to the
// samples counted.
void GetFps(int fps)
{
    if (samples.count >= MAX_REGISTERED_VALUES)
        return;
    ++samples.count;
    samples.sum += fps;
    samples.min = std::min(samples.min, fps);
    samples.max = std::max(samples.max, fps);
}

// The division drops the fraction: three samples adding up to 179 give 59. The samples are not
// cleared here, so successive events cover a growing span.
void SendFpsEvent()
{
    const int average = samples.count > 0 ? samples.sum / samples.count : 0;
    SendAndLog({"fps_performance",
                {{"average", std::to_string(average)},
                 {"min", std::to_string(samples.min)},
                 {"max", std::to_string(samples.max)}}});
}

Routine FpsEventLoop()
{
    // Has no end of its own; StopRegisterFps stops it through its handle. Waiting comes first, so
    // that the first event has a period's samples behind it.
    while (true) {
        co_await Seconds{SEND_EVENT_PERIOD};
        SendFpsEvent();
    }
}

void DebugEventDict(std::string_view tag, const std::vector<AnalyticsField>& fields)
{
    std::string lines;
    for (const AnalyticsField& field : fields)
        lines += fmt::format("({}, {})\n", field.key, ValueText(field));
    Log::Info("DICT EVENT : {}\n{}", tag, lines);
}

// Calling it sends a real event, with the index fixed at "0000".
void DictionnaryEventExample(bool success)
{
    SendAndLog({"custom_reload_tap",
                {{"round_index", GetLevelString(0)},
                 {"reload_time", Format::Number(GetCurrentLevelTime(), "0.00")},
                 {"reload_result", Format::Composite("{0}", success)}}});
}

std::string ValueText(const AnalyticsField& field)
{
    return std::visit([](const auto& value) { return Format::Composite("{0}", value); }, field.value);
}

} // namespace AnalyticsService
