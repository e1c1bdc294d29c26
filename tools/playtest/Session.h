#pragma once

#include "Album.h"
#include "Engine/Core/Math/Random.h"
#include "Observer.h"
#include "QuitRehearsal.h"

/// `Stopped` is by SIGINT, SIGTERM or SIGHUP, before the run was over. `Failed` is a game that could not go on, or
/// could not start, and a run that could not begin.
enum class Outcome { Won, FramesDone, Stuck, Stopped, Failed };

/// The running game, and one thumb on its screen. A scripted player is plain code that acts and waits; whichever
/// call steps the run's last frame throws its `Outcome`, so that no script has to check for the end. A signal that
/// `QuitSignals` noted ends the run before the next frame.
class Session {
public:
    struct Options {
        std::uint64_t seed = 0;
        int framesPerSecond = 60;
        Vec2Int size{540, 1170};
        /// Empty for no pictures.
        std::filesystem::path shotsFolder;
        bool rehearsesQuitting = false;
        /// Laid over the game's own, as the game's `--content` does.
        std::vector<std::filesystem::path> contentFolders;
    };

    /// Boots the game. Throws `std::runtime_error` if it does not start.
    explicit Session(const Options& options);
    ~Session() { Quit(); }

    /// Ends the game as its player would. What goes wrong in that still counts among the errors.
    void Quit();

    /// From now on the run ends at that frame; with none, it has no limit.
    void SetLastFrame(std::optional<int> frame) { _lastFrame = frame; }
    /// From now on the run is won when so many more levels are, and the hub is on display.
    void SetGoal(int levels) { _levelsToWin = GetScore().levelsWon + levels; }

    void Step();
    void Wait(float seconds);

    void Press(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Swipe(Vec2 from, Vec2 to, float seconds);

    /// The player's own, so that its choices take no number from the game's.
    RandomGenerator& Dice() { return _dice; }
    int Frame() const { return _frame; }
    float FrameTime() const { return _frameTime; }
    const Observer::Score& GetScore() const { return _observer.GetScore(); }
    const std::string& ScreenName() const { return _observer.ScreenName(); }

private:
    bool IsWon() const;

    Observer _observer;
    std::optional<Album> _album;
    std::optional<QuitRehearsal> _quitRehearsal;
    RandomGenerator _dice;
    float _frameTime;
    int _frame = 0;
    std::optional<int> _lastFrame;
    std::optional<int> _levelsToWin;
};
