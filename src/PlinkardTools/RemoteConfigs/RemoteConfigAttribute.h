#pragma once

#include <string>

namespace PlinkardTools::RemoteConfigs {

/// Opens a static field of a registered class to remote tuning:
/// `type.StaticField("_interEvery", &_interEvery).With(RemoteConfigAttribute{"InterEvery"});`.
struct RemoteConfigAttribute {
    /// Among the remote values, and in the preferences.
    std::string Key;
    std::string Description = {};
};

/// On a static method without parameters, to be called each time that remote values have been applied.
struct OnRemoteConfigsUpdatedAttribute {};

} // namespace PlinkardTools::RemoteConfigs
