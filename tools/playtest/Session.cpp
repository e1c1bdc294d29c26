/*
 * Runs the game in fixed time steps and feeds it one pointer. Waits and touches all advance
 * through Step, which runs a frame, lets the observer count it and then looks for an end, so an
 * outcome can be thrown from the middle of a gesture. Content folders, seed and screen size are
 * set before the game starts.
 */
#include "Session.h"

#include "Engine/Core/Math/Math.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/QuitSignals.h"
#include "Engine/Core/System/Screen.h"
#include "Engine/Graphics/Shaders/ShaderCheck.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Content/ContentFolders.h"
#include "Engine/Scene/FrameLoop.h"

namespace {

constexpr int Thumb = 0;

constexpr float StuckSeconds = 120;

} // namespace

// The player's dice get the seed's complement, so that they don't start from the same number as
// the game's.
Session::Session(const Options& options)
    : _dice(~options.seed), _frameTime(1 / static_cast<float>(options.framesPerSecond))
{
    AddGameContentFolders();
    for (const std::filesystem::path& folder : options.contentFolders)
        AddContentOverlay(folder);
    Random::Seed(options.seed);
    Screen::SetMetrics({.size = options.size});
    if (!options.shotsFolder.empty())
        _album.emplace(options.shotsFolder, options.size);
    if (options.rehearsesQuitting) {
        _quitRehearsal.emplace([this] {
            const int errorsBefore = GetScore().errors;
            Quit();
            return GetScore().errors == errorsBefore;
        });
    }

    // There is no graphics device here to compile the shaders, and a mod is checked by playing it here.
    ShaderCheck::CheckAll();
    // A constructor that throws gets no destructor call, so the shutdown has to happen here.
    if (!FrameLoop::Start(SceneKey(0))) {
        FrameLoop::Shutdown();
        throw std::runtime_error(Application::Failure().empty() ? "the first scene does not load"
                                                                : Application::Failure());
    }
}

void Session::Quit()
{
    if (Application::IsPlaying())
        FrameLoop::Shutdown();
}

void Session::Step()
{
    // Before the rehearsal, so that a stopped run makes no further copy to wait for.
    if (QuitSignals::Received() != 0)
        throw Outcome::Stopped;
    if (_quitRehearsal)
        _quitRehearsal->Watch(_observer);
    FrameLoop::Step(_frameTime);
    ++_frame;
    _observer.Watch(_frameTime);
    if (_album)
        _album->Watch(_observer, _frame, _frameTime);

    // As the game itself would end, with the reason last.
    if (!Application::Failure().empty()) {
        // Copied before Quit, so that shutting down cannot change the reason thrown.
        const std::string failure = Application::Failure();
        Quit();
        throw std::runtime_error(failure);
    }
    // The order ranks the ends: a win on the last allowed frame counts as won, not as frames done.
    if (IsWon())
        throw Outcome::Won;
    if (_lastFrame && _frame >= *_lastFrame)
        throw Outcome::FramesDone;
    if (_observer.QuietTime() >= StuckSeconds)
        throw Outcome::Stuck;
}

bool Session::IsWon() const
{
    return _levelsToWin && GetScore().levelsWon >= *_levelsToWin && ScreenName().find("HubMenu") != std::string::npos;
}

void Session::Wait(float seconds)
{
    // Rounds to whole frames: at 60 a second, 0.25 s is 15 frames, and 0.005 s is none.
    for (long frames = std::lround(seconds / _frameTime); frames > 0; --frames)
        Step();
}

void Session::Press(Vec2 point)
{
    Input::Press(Thumb, point);
    Step();
}

void Session::Release()
{
    Input::Release(Thumb, Input::PointerPosition());
    Step();
}

void Session::Tap(Vec2 point)
{
    Press(point);
    Release();
}

void Session::Swipe(Vec2 from, Vec2 to, float seconds)
{
    Press(from);
    // The bound lies a frame beyond `seconds`, so that the last move lands on `to`. At 60 frames a
    // second, 0.04 s gives three moves, at about 0.42, 0.83 and 1 of the way.
    for (float time = _frameTime; time < seconds + _frameTime; time += _frameTime) {
        Input::Move(Thumb, Math::Lerp(from, to, std::min(time / seconds, 1.0f)));
        Step();
    }
    Release();
}
