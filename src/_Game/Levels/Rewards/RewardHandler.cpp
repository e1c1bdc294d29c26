/*
 * Collects what a run earns into one merged list. The settings' formulas turn milestone, level and
 * world into amounts, and those above zero become rewards that are either absorbed by an entry
 * already held or cloned into a new one.
 */
#include "_Game/Levels/Rewards/RewardHandler.h"

#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Menus/Extras/ArenaMenu.h"

REGISTER_TYPE(RewardHandler);

void RewardHandler::Add(const Reward& reward)
{
    // The first entry to absorb it ends the search: 10 of a currency and then 5 more leave one
    // entry of 15. A plain reward absorbs nothing, so it always gets its own entry.
    for (const std::shared_ptr<Reward>& entry : _rewards) {
        if (entry->Absorb(reward))
            return;
    }
    _rewards.push_back(reward.Clone());
}

void RewardHandler::Add(const RewardList& rewards)
{
    for (const std::shared_ptr<Reward>& reward : rewards) {
        if (reward)
            Add(*reward);
    }
}

void RewardHandler::Level(bool win, int milestone, int level, int world)
{
    const GameSettings& settings = *GameManager::Settings();
    if (const float soft = settings.Soft().Calculate(milestone, level, world); soft > 0)
        Add(CurrencyReward(Vault::SoftCurrency(), soft));

    // Only the experience depends on the outcome; the currency above is the same for a win and a
    // loss.
    const Operator::Reward::Rank& formula = win ? settings.WinRank() : settings.LooseRank();
    if (const float rank = formula.Calculate(milestone, level, world); rank > 0)
        Add(ExperienceReward(rank));
}

void RewardHandler::Milestone(int milestone, int level, int world)
{
    const GameSettings& settings = *GameManager::Settings();
    RewardList rewards;
    if (const float soft = settings.Soft().Calculate(milestone, level, world); soft > 0)
        rewards.push_back(std::make_shared<CurrencyReward>(Vault::SoftCurrency(), soft));
    if (const float hard = settings.Hard().Calculate(milestone, level, world); hard > 0)
        rewards.push_back(std::make_shared<CurrencyReward>(Vault::HardCurrency(), hard));

    // The menu gets this arena's rewards alone. `Add` merges clones, so later gains do not alter
    // the list shown.
    Menus::ArenaMenu::Instance()->Show(rewards);
    Add(rewards);
}
