#pragma once

#include "Engine/Core/Routine.h"
#include "PlinkardTools/Framework/FrameworkHandler.h"

template <class T>
class TypeBuilder;

namespace PlinkardTools::RemoteConfigs {

/// A step of a sequence that waits for the first remote values, and goes on without them when they take too long.
class RemoteConfigHandler final : public PlinkardFramework::FrameworkHandler {
public:
    enum class RemoteConfigFetchResult { TimeOut, Success };

    /// Scaled seconds.
    static constexpr float TIME_OUT = 3;
    static constexpr float CHECK_DELAY = 0.1f;

    static void Describe(TypeBuilder<RemoteConfigHandler>& type);

    static void RemoteConfigFetchedEnd() { _remoteConfigFetched = true; }

    void Execute() override;

private:
    /// Ends early if the handler goes first.
    static Routine WaitForRemoteConfig(Ref<RemoteConfigHandler> handler);

    double Elapsed() const;
    void Report(RemoteConfigFetchResult result);

    static inline bool _remoteConfigFetched = false;

    double _startTime = 0;
    RoutineHandle _waitForRemoteConfig;
};

} // namespace PlinkardTools::RemoteConfigs
