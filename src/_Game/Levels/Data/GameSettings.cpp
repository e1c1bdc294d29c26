#include "_Game/Levels/Data/GameSettings.h"

#include <stdexcept>

REGISTER_TYPE(GameSettings);

namespace {

/// Slower than a tenth, the field all but stops while the player aims, and an arena's first wait grows tenfold.
constexpr Range AimTimeRates{0.1, 1};
/// Each term of a reward: a level's reward stays below the most that one payment may give, up to level 90.
constexpr Range RewardTerms{-1e4, 1e4};

} // namespace

void GameSettings::Describe(TypeBuilder<GameSettings>& type)
{
    type.Field("AimTimeRate", &GameSettings::_aimTimeRate).With(AimTimeRates);
    // Seconds; a longer one would leave the horde slowed, or the player waiting, for most of a reload.
    type.Field("AimTimeTransition", &GameSettings::_aimTimeTransition).With(Range{0, 5});
    type.Field("PlayerHealth", &GameSettings::_playerHealth).With(Range{0, Operator::LargestTerm});
    type.Field("PlayerExperience", &GameSettings::_playerExperience)
        .With(Range{-Operator::LargestTerm, Operator::LargestTerm});
    type.Field("Soft", &GameSettings::_soft).With(RewardTerms);
    type.Field("Hard", &GameSettings::_hard).With(RewardTerms);
    type.Field("WinRank", &GameSettings::_winRank).With(RewardTerms);
    type.Field("LooseRank", &GameSettings::_looseRank).With(RewardTerms);
    type.Check(&GameSettings::Check);
}

// A rank that asks for nothing is left as soon as it is reached, and the next as well, so the upgrades would never
// end. The first in-run rank is 1, and a gain that is not negative keeps every later one above it.
void GameSettings::Check() const
{
    if (_playerExperience.CalculateRaw(1) <= 0 || _playerExperience.GainPerLevel < 0)
        throw std::invalid_argument(
            "PlayerExperience must ask for more than 0 at rank 1, and its GainPerLevel must be at least 0");
}
