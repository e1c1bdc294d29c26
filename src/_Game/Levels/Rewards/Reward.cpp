/*
 * Implements the rewards that pay something out: currency into the main account, experience into
 * the rank. Each takes in another of its own kind and turns down the rest, which lets a list merge
 * rewards without knowing their types.
 */
#include "_Game/Levels/Rewards/Reward.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"

REGISTER_TYPE(Reward);
REGISTER_TYPE(CurrencyReward);
REGISTER_TYPE(ExperienceReward);

void Reward::Describe(TypeBuilder<Reward>& type)
{
    type.Field("_icon", &Reward::_icon).With(Optional{});
    type.Field("_text", &Reward::_text);
}

void CurrencyReward::Describe(TypeBuilder<CurrencyReward>& type)
{
    type.Base<Reward>();
    type.Field("Pack", &CurrencyReward::Pack).With(Required{});
}

bool CurrencyReward::Acquire()
{
    // Without a pack or its currency nothing is paid, and the result says so.
    if (!Pack || !Pack->Currency)
        return false;
    Vault::MainAccount->Gain(Pack->Currency, Pack->Amount);
    return true;
}

std::string CurrencyReward::Print() const
{
    return Pack ? Format::Number(Pack->Amount) : "???";
}

bool CurrencyReward::Absorb(const Reward& other)
{
    const auto* money = dynamic_cast<const CurrencyReward*>(&other);
    // Both packs must exist and share a currency. Otherwise neither changes, and the caller has to
    // keep the other reward as an entry of its own.
    if (!money || !money->Pack || !Pack || money->Pack->Currency != Pack->Currency)
        return false;
    Pack->Amount += money->Pack->Amount;
    return true;
}

void ExperienceReward::Describe(TypeBuilder<ExperienceReward>& type)
{
    type.Base<Reward>();
    type.Field("Amount", &ExperienceReward::Amount).With(Range{0, PlinkardTools::Vault::Pack::LargestAmount});
}

Ref<Sprite> ExperienceReward::Sprite() const
{
    return GameManager::Library()->RankSprite();
}

bool ExperienceReward::Acquire()
{
    // Whether the rank rose is ignored, as the player has the experience either way.
    RankMaster::Gain(Amount);
    return true;
}

std::string ExperienceReward::Print() const
{
    return Format::Composite("+{0}", Amount);
}

bool ExperienceReward::Absorb(const Reward& other)
{
    const auto* experience = dynamic_cast<const ExperienceReward*>(&other);
    if (experience)
        Amount += experience->Amount;
    // True for any other experience, even an amount of 0.
    return experience != nullptr;
}
