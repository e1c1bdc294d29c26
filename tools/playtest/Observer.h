#pragma once

#include "Engine/Core/Event.h"

#include <cstdint>
#include <string>

class Level;
class LevelData;
struct LogEntry;

/// Watches a run without touching it: it keeps the score, and tells of each level's end on standard error.
class Observer final : public Owner {
public:
    struct Score {
        int levelsWon = 0;
        int defeats = 0;
        int kills = 0;
        int upgrades = 0;
        int errors = 0;
        /// Of every pawn's place and health and of the screen, in every frame so far.
        std::uint64_t stateHash = 0xcbf29ce484222325;
    };

    Observer();

    /// After each frame.
    void Watch(float elapsed);

    const Score& GetScore() const { return _score; }
    /// The menus on display, such as "PlayerMenu+PauseMenu".
    const std::string& ScreenName() const { return _screenName; }
    /// Seconds since the screen changed.
    float ScreenAge() const { return _screenAge; }
    /// Seconds since the screen changed or anybody was hurt.
    float QuietTime() const { return std::min(_screenAge, _timeUnhurt); }

private:
    void OnLogged(const LogEntry& entry);
    void OnLevelBegan(Level& level, LevelData& data);
    void OnLevelEnded(Level& level, LevelData& data, bool won);
    void OnKilled() { ++_score.kills; }
    void OnUpgraded() { ++_score.upgrades; }
    void Hash(std::uint32_t value);

    Score _score;
    std::string _screenName;
    float _screenAge = 0;
    float _totalHealth = 0;
    float _timeUnhurt = 0;
    float _runTime = 0;
};
