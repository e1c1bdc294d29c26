#include "PlinkardTools/Framework/Boot/SplashScreen.h"

#include "Engine/Core/System/Application.h"

namespace PlinkardFramework {

REGISTER_TYPE(SplashScreen);

namespace {

/// In seconds. The start sequence waits for the splash, and a player who has stared at one for longer takes the game
/// for hung.
constexpr Range SplashDurations{0, 10};

} // namespace

void SplashScreen::Describe(TypeBuilder<SplashScreen>& type)
{
    type.Base<Singleton>();
    type.Field("_useForAndroid", &SplashScreen::_useForAndroid);
    type.Field("_useForIos", &SplashScreen::_useForIos);
    type.Field("_splash", &SplashScreen::_splash).With(Required{});
    type.Field("splashDuration", &SplashScreen::_splashDuration).With(SplashDurations);
}

void SplashScreen::Show(Action atEnd)
{
    _atEnd = std::move(atEnd);
    const bool isUsed = Application::GetPlatform() == Platform::iOS ? _useForIos : _useForAndroid;
    if (isUsed && !GetSceneObject().IsBeingDestroyed())
        StartRoutine(ShowForItsDuration());
    else
        End();
}

void SplashScreen::Dispose()
{
    if (const auto splash = Instance()) {
        Destroy(splash->GetSceneObject());
        splash->End();
    }
}

Routine SplashScreen::ShowForItsDuration()
{
    EnableSplashScreen(true);
    co_await Seconds{_splashDuration};
    EnableSplashScreen(false);
    End();
}

void SplashScreen::End()
{
    if (const Action atEnd = std::exchange(_atEnd, {}))
        atEnd();
}

} // namespace PlinkardFramework
