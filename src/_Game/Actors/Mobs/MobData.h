#pragma once

#include "Engine/Scene/Asset.h"
#include "_Game/Levels/Formulas/Operator.h"

class EffectData;
class Mob;
class Sprite;

/// One kind of mob.
class MobData final : public Asset {
public:
    static void Describe(TypeBuilder<MobData>& type);

    /// The kind's identity: it names its pool, and the player save remembers the kinds that have been met by it.
    const std::string& DisplayName() const { return _displayName; }
    Ref<Sprite> Icon() const { return _icon; }
    /// Whether the first one ever met pauses the level to be introduced.
    bool ShowAppearance() const { return _showAppearance; }
    Ref<Mob> Prefab() const { return _prefab; }

    /// Before the arena's difficulty multiplies it.
    const Operator::Mob::Health& Health() const { return _health; }
    const Operator::Mob::Damage& Damage() const { return _damage; }
    const Operator::Mob::Experience& Experience() const { return _experience; }

    /// Put on the mob at every spawn.
    const std::vector<Ref<EffectData>>& Effects() const { return _effects; }

private:
    std::string _displayName = "Mob";
    Ref<Sprite> _icon;
    bool _showAppearance = true;
    Ref<Mob> _prefab;
    Operator::Mob::Health _health;
    Operator::Mob::Damage _damage;
    Operator::Mob::Experience _experience;
    std::vector<Ref<EffectData>> _effects;
};
