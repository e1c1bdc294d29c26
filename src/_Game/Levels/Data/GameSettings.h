#pragma once

#include "Engine/Scene/Asset.h"
#include "_Game/Levels/Formulas/Operator.h"

/// The game's tuning, reached as `GameManager::Settings()`.
class GameSettings final : public Asset {
public:
    static void Describe(TypeBuilder<GameSettings>& type);

    /// How fast the world runs while the player's weapon is loaded.
    float AimTimeRate() const { return _aimTimeRate; }
    void SetAimTimeRate(float rate) { _aimTimeRate = rate; }
    /// The seconds that a change of that rate takes, and a weapon's zoom.
    float AimTimeTransition() const { return _aimTimeTransition; }

    /// By level index.
    const Operator::Player::Health& PlayerHealth() const { return _playerHealth; }
    /// What it takes to leave an in-run rank.
    const Operator::Player::Experience& PlayerExperience() const { return _playerExperience; }

    const Operator::Reward::Soft& Soft() const { return _soft; }
    const Operator::Reward::Hard& Hard() const { return _hard; }
    /// Persistent experience for a won and for a lost run.
    const Operator::Reward::Rank& WinRank() const { return _winRank; }
    const Operator::Reward::Rank& LooseRank() const { return _looseRank; }

private:
    void Check() const;

    float _aimTimeRate = 0.2f;
    float _aimTimeTransition = 0.5f;
    Operator::Player::Health _playerHealth;
    Operator::Player::Experience _playerExperience;
    Operator::Reward::Soft _soft;
    Operator::Reward::Hard _hard;
    Operator::Reward::Rank _winRank;
    Operator::Reward::Rank _looseRank;
};
