/*
 * Registers the fields through which one asset refers to the palette, the libraries, shared
 * sprites, the player and a spare spawner. The code here only describes them; the header's getters
 * hand the references out unchanged.
 */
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
    type.Field("Palette", &GameLibrary::_palette).With(Required{});
    type.Field("Mobs", &GameLibrary::_mobs).With(Required{});
    type.Field("Levels", &GameLibrary::_levels).With(Required{});
    // Optional, unlike the other libraries, so Maps() may return an empty reference.
    type.Field("Maps", &GameLibrary::_maps).With(Optional{});
    type.Field("Damages", &GameLibrary::_damages).With(Required{});
    type.Field("Effects", &GameLibrary::_effects).With(Required{});
    // Each of these sprites may be left empty, and the getters pass that on to the caller.
    type.Field("RankSprite", &GameLibrary::_rankSprite).With(Optional{});
    type.Field("DamageSprite", &GameLibrary::_damageSprite).With(Optional{});
    type.Field("HealthSprite", &GameLibrary::_healthSprite).With(Optional{});
    type.Field("Vignette", &GameLibrary::_vignette).With(Optional{});
    // Starts with all four components at 0.
    type.Field("VignetteColor", &GameLibrary::_vignetteColor);
    type.Field("PlayerPrefab", &GameLibrary::_playerPrefab).With(Required{});
    type.Field("FallbackSpawner", &GameLibrary::_fallbackSpawner).With(Required{});
}
