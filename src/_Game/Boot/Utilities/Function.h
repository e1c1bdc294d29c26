#pragma once

/// How numbers grow as the game goes on, each in a straight line from its origin.
namespace Function {

struct Gain {
    static constexpr float Calculate(float origin, int level) { return origin + static_cast<float>(level); }
};

struct Health {
    static constexpr float Calculate(float origin, int level, float gainPerLevel)
    {
        return origin + static_cast<float>(level) * gainPerLevel;
    }
};

using Experience = Health;

struct Critical {
    static constexpr float Calculate(float origin) { return origin; }
};

namespace Mob {

struct Health {
    static constexpr float Calculate(float origin, int arenaIndex, int levelIndex, int worldIndex, float gainPerArena,
                                     float gainPerLevel, float gainPerWorld)
    {
        return origin + static_cast<float>(arenaIndex) * gainPerArena + static_cast<float>(levelIndex) * gainPerLevel +
               static_cast<float>(worldIndex) * gainPerWorld;
    }
};

using Damage = Health;
using Experience = Health;

} // namespace Mob

} // namespace Function
