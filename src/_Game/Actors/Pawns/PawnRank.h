#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Actors/Stats/Stat.h"
#include "_Game/Levels/Formulas/Operator.h"

/// The rank within one run of a level: experience fills a bar, and each full bar earns an upgrade.
class PawnRank final : public Component {
public:
    static void Describe(TypeBuilder<PawnRank>& type);

    int Rank() const { return _rank; }
    /// Collected towards the next rank.
    float Experience() const { return _experience; }
    /// How full the bar is, as a fraction.
    float Percentage() const { return _experience / GetExperienceRequire(); }
    float GetExperienceRequire() const { return GetExperienceRequireAt(_rank); }
    float GetExperienceRequireAt(int level) const;
    void SetExperienceRequireOperator(const Operator::Player::Experience& experienceOperator);

    /// These return whether the rank rose. It rises by one at most, and what is left over waits for the next gain.
    bool Gain(float experience);
    bool Check();

    /// Costs no experience.
    void RankUp();
    /// Raises nothing.
    void Reset();

    /// With the amount as it was passed in, before any rank is paid for.
    Event<float> Gained;
    /// With the previous rank and the current one.
    Event<int, int> Ranked;

private:
    Operator::Player::Experience _experienceOperator;
    int _rank = 1;
    float _experience = 0;
    FloatStat _multiplier{1};
};
