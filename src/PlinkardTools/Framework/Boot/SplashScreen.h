#pragma once

#include "Engine/Core/Callback.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"

namespace PlinkardFramework {

/// The picture that the boot may show before the start sequence. A desktop follows the Android switch.
class SplashScreen final : public PlinkardTools::Core::DesignPatterns::Singleton<SplashScreen> {
public:
    static constexpr float SPLASH_SCREEN_DURATION_EDITOR = 0.6f;

    static void Describe(TypeBuilder<SplashScreen>& type);

    /// Calls `atEnd` once the picture has been shown, or at once where this platform shows none.
    void Show(Action atEnd);
    void EnableSplashScreen(bool enable) { _splash->SetActive(enable); }

    /// Destroys the splash's whole object, if there is one. A showing that this cuts short still ends, in the call.
    static void Dispose();

private:
    Routine ShowForItsDuration();
    void End();

    bool _useForAndroid = false;
    bool _useForIos = true;
    Ref<SceneObject> _splash;
    /// In scaled seconds.
    float _splashDuration = 1;
    Action _atEnd;
};

} // namespace PlinkardFramework
