#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/Services/AnalyticsBackend.h"

/// Reports two things: the player's progression through the game's steps (arenas, numbered through the whole game)
/// to the publisher, and the frame rate. Times are scaled seconds.
namespace AnalyticsService {

constexpr std::string_view PROGRESSION_TAG = "customProgression";
constexpr float SEND_EVENT_PERIOD = 10;
/// Later frame-rate samples are dropped, until sampling starts again.
constexpr int MAX_REGISTERED_VALUES = 500;

void StartAnalytics();
bool IsAnalyticsStarted();

/// At least four digits.
std::string GetLevelString(int levelIndex);
void SendLevelStartEvent(int levelIndex);
void SendLevelSuccessEvent(int levelIndex);
void SendLevelFailEvent(int levelIndex);

void StartTimer();
void StopTimer();
/// Stops the timer if it is running.
float GetLevelDuration();
float GetCurrentLevelTime();

/// Starts over with no samples, unless the framework's settings turn frame-rate events off.
void StartRegisterFps();
void StopRegisterFps();
bool IsRegisteringFps();
/// Takes one sample.
void GetFps(int fps);
/// Covers every sample since sampling started.
void SendFpsEvent();
Routine FpsEventLoop();

void DebugEventDict(std::string_view tag, const std::vector<AnalyticsField>& fields);
/// A pattern for a design event of one's own.
void DictionnaryEventExample(bool success);

/// A field's value as the log shows it.
std::string ValueText(const AnalyticsField& field);

} // namespace AnalyticsService
