#include "Engine/Backend/MainLoop.h"

#include "Engine/Backend/FramePacer.h"
#include "Engine/Backend/Gl/GlGraphics.h"
#include "Engine/Backend/RumbleMotor.h"
#include "Engine/Backend/SoundDevice.h"
#include "Engine/Backend/WindowEvents.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/QuitSignals.h"
#include "Engine/Graphics/Shaders/ShaderCheck.h"
#include "Engine/Scene/FrameLoop.h"

#include <thread>

namespace {

using Clock = FramePacer::Clock;

/// How long a minimised game sleeps before it looks for a signal again.
constexpr std::chrono::milliseconds BackgroundNap(100);

bool ShouldQuit()
{
    return QuitSignals::Received() != 0 || Application::IsQuitRequested();
}

int FrameRate()
{
    return Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : Window::RefreshRate();
}

struct OpenWindow {
    explicit OpenWindow(const Window::Options& options) { Window::Open(options); }
    ~OpenWindow() { Window::Close(); }
};

/// The devices, in the order in which they can be opened, and the loop that feeds them.
class Host {
public:
    explicit Host(const Window::Options& options) : _window(options) {}

    void RunUntilQuit()
    {
        _lastFrame = Clock::now();
        for (_events.Poll(); !ShouldQuit(); _events.Poll())
            Application::IsPaused() ? SleepInBackground() : RunFrame();
    }

private:
    void RunFrame()
    {
        Window::Synchronize();
        _graphics.SetScreenOrigin(Window::GetViewport().origin);
        _graphics.SetVisible(Window::IsVisible());

        const Clock::time_point now = Clock::now();
        FrameLoop::Step(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count(), &Window::Present);
        std::this_thread::sleep_until(_pacer.NextFrame(Clock::now(), FrameRate()));
    }

    void SleepInBackground()
    {
        _sound.SetPaused(true);
        while (Application::IsPaused() && !ShouldQuit())
            _events.Wait(BackgroundNap);
        _sound.SetPaused(false);
        _lastFrame = Clock::now();
    }

    OpenWindow _window;
    GlGraphics _graphics;
    SoundDevice _sound;
    RumbleMotor _motor;
    WindowEvents _events;
    FramePacer _pacer;
    Clock::time_point _lastFrame;
};

} // namespace

bool MainLoop::Run(const Window::Options& window, const SceneKey& firstScene)
{
    QuitSignals::Catch();
    // As playtest does, which has no device to compile them, so that a faulty shader ends both with the same line.
    ShaderCheck::CheckAll();
    Host host(window);
    const bool hasStarted = FrameLoop::Start(firstScene);
    if (hasStarted)
        host.RunUntilQuit();
    FrameLoop::Shutdown();
    return hasStarted && Application::Failure().empty();
}
