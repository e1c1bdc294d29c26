#pragma once

#include "_Game/Actors/Stats/Stat.h"

/// A number that grows in a straight line with the player's progress. Content holds the formulas; each kind also has
/// one `Modifier()`, through which the running game adds to or multiplies every formula of that kind. Like a vector's,
/// its numbers take their range from the field that holds the formula, which knows what it counts.
class Operator {
public:
    struct Reward;
    struct Mob;
    struct Player;

    float BaseValue = 1;

    /// Far above any formula of the game's, and far below where a reward or a mob's health stops being a number.
    static constexpr double LargestTerm = 1e6;

protected:
    Operator() = default;

    static float Modify(float value, const FloatStat& modifier)
    {
        return (value + modifier.Adder()) * modifier.Multiplier();
    }
};

/// Grows with the arenas completed in this run, the level and the world.
template <class Kind>
class ProgressOperator : public Operator {
public:
    static void Describe(TypeBuilder<ProgressOperator>& type)
    {
        type.Field("BaseValue", &ProgressOperator::BaseValue);
        type.Field("GainPerArena", &ProgressOperator::GainPerArena);
        type.Field("GainPerLevel", &ProgressOperator::GainPerLevel);
        type.Field("GainPerWorld", &ProgressOperator::GainPerWorld);
    }

    static FloatStat& Modifier()
    {
        static FloatStat modifier(1);
        return modifier;
    }

    float Calculate(int arenaIndex, int levelIndex, int worldIndex) const
    {
        return Modify(CalculateRaw(arenaIndex, levelIndex, worldIndex), Modifier());
    }

    float CalculateRaw(int arenaIndex, int levelIndex, int worldIndex) const
    {
        return BaseValue + GainPerArena * static_cast<float>(arenaIndex) +
               GainPerLevel * static_cast<float>(levelIndex) + GainPerWorld * static_cast<float>(worldIndex);
    }

    float GainPerArena = 1;
    float GainPerLevel = 1;
    float GainPerWorld = 1;
};

/// Grows with one index: a level's, or an in-run rank.
template <class Kind>
class LevelOperator : public Operator {
public:
    static void Describe(TypeBuilder<LevelOperator>& type)
    {
        type.Field("BaseValue", &LevelOperator::BaseValue);
        type.Field("GainPerLevel", &LevelOperator::GainPerLevel);
    }

    static FloatStat& Modifier()
    {
        static FloatStat modifier(1);
        return modifier;
    }

    float Calculate(int level) const { return Modify(CalculateRaw(level), Modifier()); }
    float CalculateRaw(int level) const { return BaseValue + GainPerLevel * static_cast<float>(level); }

    float GainPerLevel = 1;
};

struct Operator::Reward {
    struct Soft : ProgressOperator<Soft> {};
    struct Hard : ProgressOperator<Hard> {};
    struct Rank : ProgressOperator<Rank> {};
};

struct Operator::Mob {
    struct Health : ProgressOperator<Health> {};
    struct Damage : ProgressOperator<Damage> {};
    struct Experience : ProgressOperator<Experience> {};
};

struct Operator::Player {
    struct Health : LevelOperator<Health> {};
    struct Experience : LevelOperator<Experience> {};
};
