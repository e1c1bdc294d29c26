#pragma once

#include "PlinkardTools/Core/DesignPatterns/SingletonAutoInitialize.h"

namespace PlinkardTools::Core::Helpers {

/// Notices, before the first scene, that the last run was of another version. A first run comes from "0.0.0".
class AppVersion final : public DesignPatterns::SingletonAutoInitialize<AppVersion> {
public:
    /// Takes the previous version and the current one.
    using UpdateAction = std::function<void(const std::string&, const std::string&)>;

    /// Calls `action` if this run follows an update: at once, or when the check is made.
    static void WhenUpdated(UpdateAction action);

private:
    void OnCreate() override;

    static inline std::string _previousVersion;
    static inline std::string _currentVersion;
    static inline bool _hasBeenUpdated = false;
    static inline bool _isInitialized = false;
    static inline std::vector<UpdateAction> _whenUpdated;
};

} // namespace PlinkardTools::Core::Helpers
