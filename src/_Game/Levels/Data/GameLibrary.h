#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Asset.h"
#include "_Game/Levels/Data/Palette.h"

class DamageLibrary;
class EffectLibrary;
class LevelLibrary;
class MapLibrary;
class MobLibrary;
class MobSpawner;
class Player;
class Sprite;

/// The root of all the game's content, reached as `GameManager::Library()`.
class GameLibrary final : public Asset {
public:
    static void Describe(TypeBuilder<GameLibrary>& type);

    Ref<Palette> GetPalette() const { return _palette; }
    Ref<MobLibrary> Mobs() const { return _mobs; }
    Ref<LevelLibrary> Levels() const { return _levels; }
    Ref<MapLibrary> Maps() const { return _maps; }
    Ref<DamageLibrary> Damages() const { return _damages; }
    Ref<EffectLibrary> Effects() const { return _effects; }

    /// The icons of rewards: rank experience, and a rank's gains in damage and health.
    Ref<Sprite> RankSprite() const { return _rankSprite; }
    Ref<Sprite> DamageSprite() const { return _damageSprite; }
    Ref<Sprite> HealthSprite() const { return _healthSprite; }
    Ref<Sprite> Vignette() const { return _vignette; }
    Color VignetteColor() const { return _vignetteColor; }

    Ref<Player> PlayerPrefab() const { return _playerPrefab; }
    /// Serves an arena that has no spawner of its own.
    Ref<MobSpawner> FallbackSpawner() const { return _fallbackSpawner; }

private:
    Ref<Palette> _palette;
    Ref<MobLibrary> _mobs;
    Ref<LevelLibrary> _levels;
    Ref<MapLibrary> _maps;
    Ref<DamageLibrary> _damages;
    Ref<EffectLibrary> _effects;
    Ref<Sprite> _rankSprite;
    Ref<Sprite> _damageSprite;
    Ref<Sprite> _healthSprite;
    Ref<Sprite> _vignette;
    Color _vignetteColor{0, 0, 0, 0};
    Ref<Player> _playerPrefab;
    Ref<MobSpawner> _fallbackSpawner;
};
