#include "_Game/Levels/Data/GameLibrary.h"

#include "Engine/Graphics/Images/Sprite.h"
#include "_Game/Actors/Mobs/MobLibrary.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Waves/MobSpawner.h"
#include "_Game/Weapons/Effects/DamageLibrary.h"
#include "_Game/Weapons/Effects/EffectLibrary.h"

REGISTER_TYPE(GameLibrary);

void GameLibrary::Describe(TypeBuilder<GameLibrary>& type)
{
    type.Field("Palette", &GameLibrary::_palette);
    type.Field("Mobs", &GameLibrary::_mobs);
    type.Field("Levels", &GameLibrary::_levels);
    type.Field("Maps", &GameLibrary::_maps);
    type.Field("Damages", &GameLibrary::_damages);
    type.Field("Effects", &GameLibrary::_effects);
    type.Field("RankSprite", &GameLibrary::_rankSprite);
    type.Field("DamageSprite", &GameLibrary::_damageSprite);
    type.Field("HealthSprite", &GameLibrary::_healthSprite);
    type.Field("Vignette", &GameLibrary::_vignette);
    type.Field("VignetteColor", &GameLibrary::_vignetteColor);
    type.Field("PlayerPrefab", &GameLibrary::_playerPrefab);
    type.Field("FallbackSpawner", &GameLibrary::_fallbackSpawner);
}
