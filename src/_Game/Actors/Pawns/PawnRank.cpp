/*
 * Turns experience into ranks: `Gain` adds it, scaled by the multiplier, and `Check` pays the
 * current rank's price and raises the rank by one.
 */
#include "_Game/Actors/Pawns/PawnRank.h"

REGISTER_TYPE(PawnRank);

void PawnRank::Describe(TypeBuilder<PawnRank>& type)
{
    type.Field("_experienceOperator", &PawnRank::_experienceOperator)
        .With(Range{-Operator::LargestTerm, Operator::LargestTerm});
    type.Field("_rank", &PawnRank::_rank).With(Range::AtLeast(1));
    type.Field("_experience", &PawnRank::_experience).With(Range{0, Operator::LargestTerm});
    type.Field("_multiplier", &PawnRank::_multiplier);
}

float PawnRank::GetExperienceRequireAt(int level) const
{
    return _experienceOperator.Calculate(level);
}

void PawnRank::SetExperienceRequireOperator(const Operator::Player::Experience& experienceOperator)
{
    _experienceOperator = experienceOperator;
}

bool PawnRank::Gain(float experience)
{
    _experience += _multiplier.Value() * experience;
    Gained.Raise(experience);
    return Check();
}

bool PawnRank::Check()
{
    const float need = GetExperienceRequire();
    if (_experience < need)
        return false;
    // Paid at the old rank's price before the rank rises: with 25 held and 10 needed, 15 are left
    // by the time the listeners of `Ranked` run.
    _experience -= need;
    RankUp();
    return true;
}

void PawnRank::RankUp()
{
    ++_rank;
    // Raised after the change, so a listener that asks for the requirement gets the new rank's.
    Ranked.Raise(_rank - 1, _rank);
}

void PawnRank::Reset()
{
    _rank = 1;
    _experience = 0;
}
