/*
 * Holds a sequence until remote values have been applied or TIME_OUT has passed, then lets it go
 * on through Continue. The shared flag is set by the attributed static method, which
 * RemoteConfigMaster finds by reflection and calls after an update. Nothing here clears the flag,
 * so once it is set a later Execute reports success at once.
 */
#include "PlinkardTools/RemoteConfigs/RemoteConfigHandler.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "PlinkardTools/Core/DesignPatterns/CoroutineService.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfigAttribute.h"

namespace PlinkardTools::RemoteConfigs {

REGISTER_TYPE(RemoteConfigHandler);

void RemoteConfigHandler::Describe(TypeBuilder<RemoteConfigHandler>& type)
{
    type.Method("RemoteConfigFetchedEnd", &RemoteConfigFetchedEnd).With(OnRemoteConfigsUpdatedAttribute{});
}

void RemoteConfigHandler::Execute()
{
    Log::Info("[Framework] Wait for remote config");
    _startTime = Time::Now();
    // Otherwise a second Execute would leave the earlier wait running, and Continue would be
    // called twice.
    _waitForRemoteConfig.Stop();
    if (_remoteConfigFetched)
        Report(RemoteConfigFetchResult::Success);
    else
        _waitForRemoteConfig = Core::DesignPatterns::CoroutineService::Start(WaitForRemoteConfig(this));
}

Routine RemoteConfigHandler::WaitForRemoteConfig(Ref<RemoteConfigHandler> handler)
{
    while (handler) {
        // Lateness wins: values that arrive after the last check in time, but before this one,
        // still count as a time-out.
        if (const bool isLate = handler->Elapsed() > TIME_OUT; isLate || _remoteConfigFetched) {
            handler->Report(isLate ? RemoteConfigFetchResult::TimeOut : RemoteConfigFetchResult::Success);
            co_return;
        }
        co_await Seconds{CHECK_DELAY};
    }
}

double RemoteConfigHandler::Elapsed() const
{
    return Time::Now() - _startTime;
}

void RemoteConfigHandler::Report(RemoteConfigFetchResult result)
{
    const std::string seconds = Format::Number(Elapsed(), "0.0");
    if (result == RemoteConfigFetchResult::Success)
        Log::Info("Remote config fetched with success in {}s", seconds);
    else
        Log::Error("Fail to get remote config, waiting {}s... taking default or saved values", seconds);
    Continue();
}

} // namespace PlinkardTools::RemoteConfigs
