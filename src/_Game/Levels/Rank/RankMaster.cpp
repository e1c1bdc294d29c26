/*
 * Turns experience into ranks, held in static state and mirrored to the save. A gain is stored and
 * then checked against what the current rank takes; a rise uses up that amount, raises `Ranked`
 * and stores again. `Initialize` has to come before any gain, since storing writes through the
 * save that it fetches.
 */
#include "_Game/Levels/Rank/RankMaster.h"

#include "Engine/Core/Text/Format.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankSave.h"
#include "_Game/Saves/SaveMaster.h"

#include <cmath>

namespace {

/// Each later rank takes twice as much as the one before.
constexpr float FirstRankExperience = 500;

} // namespace

void RankMaster::Initialize()
{
    _save = SaveMaster::GetSave<RankSave>();
    _rank = _save->Rank;
    _experience = _save->Experience;
    Ranked.Raise(_rank, _rank);
    Check();
}

bool RankMaster::Gain(float amount)
{
    _experience += amount;
    Gained.Raise(amount);
    Store();
    return Check();
}

bool RankMaster::Check()
{
    if (_experience < GetExperienceRequire())
        return false;
    // Taken off before the rank goes up, as the requirement is read from the current rank: 600 at
    // rank 1 leaves 100 towards rank 2, which takes 1000.
    _experience -= GetExperienceRequire();
    Levelup();
    return true;
}

void RankMaster::Levelup()
{
    ++_rank;
    Ranked.Raise(_rank - 1, _rank);
    Store();
}

void RankMaster::Store()
{
    _save->Rank = _rank;
    _save->Experience = _experience;
    _save->Save();
}

float RankMaster::GetExperienceRequireAt(int rank)
{
    // Doubles by raising the exponent: 500 at rank 1, 1000 at rank 2, 2000 at rank 3.
    return std::ldexp(FirstRankExperience, rank - 1);
}

RewardList RankMaster::GetRewardsAt(int rank)
{
    RewardList rewards;
    const auto addStatGain = [&](float gain, Ref<Sprite> icon) {
        // Rank 1 has no bonuses, so it lists only the currency; rank 3 lists 30 of it, +2 damage
        // and +10 health.
        if (gain > 0)
            rewards.push_back(std::make_shared<Reward>(Format::Composite("+{0}", gain), icon));
    };

    if (Soft(rank) > 0)
        rewards.push_back(std::make_shared<CurrencyReward>(Vault::SoftCurrency(), Soft(rank)));
    addStatGain(Damage(rank), GameManager::Library()->DamageSprite());
    addStatGain(Health(rank), GameManager::Library()->HealthSprite());
    return rewards;
}
