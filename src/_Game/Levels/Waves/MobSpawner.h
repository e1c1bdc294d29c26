#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

class WaveData;

/// A place in an arena where waves appear. This base stands for its own position; see MobSpawnerKinds.h for areas.
class MobSpawner : public Component {
public:
    /// Flags. A wave may use a spawner with which it shares one.
    enum class SpawnerType { NONE = 0, POINT = 1, LINE = 2, CIRCLE = 4, DONUT = 8 };

    static void Describe(TypeBuilder<MobSpawner>& type);

    /// Its weight in the draw among the spawners that suit a wave.
    float Chance() const { return _chance; }
    SpawnerType GetSpawnerType() const { return _type; }
    bool Serves(SpawnerType types) const { return (static_cast<int>(_type) & static_cast<int>(types)) != 0; }

    /// The point that a whole wave starts from.
    virtual Vec3 GetPosition() const;
    /// Metres of the world: the farthest from its own position that `GetPosition` can fall, as it turns and scales
    /// with its object.
    virtual float Spread() const { return 0; }

    /// For a spawner that would place a wave's mobs by itself. No present kind does: false, and no positions.
    virtual bool SpawnWave(const WaveData& /*wave*/) { return false; }
    virtual std::vector<Vec3> GetPositions(int /*count*/) const { return {}; }

private:
    float _chance = 1;
    SpawnerType _type = SpawnerType::POINT;
};
