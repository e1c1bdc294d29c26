#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfig.h"

namespace PlinkardTools::RemoteConfigs {

/// Keeps every field that has a `RemoteConfigAttribute` at its remote value, or at the last one known until the
/// remote values come.
class RemoteConfigMaster final : public Core::DesignPatterns::Singleton<RemoteConfigMaster> {
public:
    enum class Backends { AnalyticsService };

    static void Describe(TypeBuilder<RemoteConfigMaster>& type);

    void Initialize();

    /// Runs the action once, when remote values have been applied: at once if they already have.
    void WhenRemoteConfigFetched(Action action);

    const std::vector<RemoteConfig>& Configs() const { return _remoteConfigs; }

    /// The steps of `Initialize`, in order. The last two are repeated at each update.
    void RegisterRemoteConfigsAttributes();
    void ResetRemoteConfigsToLastKnownValue();
    void OnRemoteConfigsUpdatedEvent();
    void RemoteConfigFetched();

private:
    void OnStart() override;

    bool _initializeAtStart = false;
    Backends _backend = Backends::AnalyticsService;
    std::vector<RemoteConfig> _remoteConfigs;
    std::vector<Action> _onRemoteConfigsUpdateds;
    std::vector<RemoteConfig> _debugRemoteConfigs;
    Event<> _whenRemoteConfigFetched;
    bool _isRemoteConfigFetched = false;
};

} // namespace PlinkardTools::RemoteConfigs
