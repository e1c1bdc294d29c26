#include "_Game/Levels/Data/GameSettings.h"

REGISTER_TYPE(GameSettings);

void GameSettings::Describe(TypeBuilder<GameSettings>& type)
{
    type.Field("AimTimeRate", &GameSettings::_aimTimeRate);
    type.Field("AimTimeTransition", &GameSettings::_aimTimeTransition);
    type.Field("PlayerHealth", &GameSettings::_playerHealth);
    type.Field("PlayerExperience", &GameSettings::_playerExperience);
    type.Field("Soft", &GameSettings::_soft);
    type.Field("Hard", &GameSettings::_hard);
    type.Field("WinRank", &GameSettings::_winRank);
    type.Field("LooseRank", &GameSettings::_looseRank);
}
