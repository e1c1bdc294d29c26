/*
 * Gathers play statistics from level, player and weapon events and sends them to the analytics
 * backend. `Initialize` loads the save and hooks the level events; a level's begin links the
 * player, whose events then fill the counters and the tallies in `step`. Each step begins by
 * clearing these and ends by sending them, and the level's end sends the totals and drops the
 * link. Since a won step ends while its last kill is still being dealt, that kill is added from
 * the weapon in hand or from `pendingKills` before the step is sent.
 */
#include "_Game/Analytics/AnalyticMaster.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Analytics/AnalyticSave.h"
#include "_Game/Analytics/AnalyticsService.h"
#include "_Game/Analytics/Tally.h"
#include "_Game/Levels/Data/LevelLibrary.h"
#include "_Game/Levels/Flow/Arena.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Saves/SaveMaster.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

namespace {

using Fields = std::vector<AnalyticsField>;

/// What happened in the current step, by weapon.
struct StepDetails {
    Tally shots;
    Tally misses;
    Tally kills;
    std::vector<Ref<EffectData>> lastOffer;
};

// Shared by the listeners below and the public methods, and emptied by `AnalyticMaster::Reset`.
StepDetails step;

/// A damage being dealt by a source that registers its own kills, innermost last.
struct PendingKill {
    std::string source;
    Ref<Pawn> victim;
};

// A stack, because dealing one damage may set off another before the first has returned.
std::vector<PendingKill> pendingKills;

/// Holds a pending kill for as long as its damage is being dealt.
class Pending {
public:
    Pending(std::string_view source, Ref<Pawn> victim) { pendingKills.push_back({std::string(source), victim}); }
    // A copy would pop the stack a second time and remove an entry that belongs to an outer
    // damage.
    Pending(const Pending&) = delete;
    ~Pending() { pendingKills.pop_back(); }
};

/// Listens to one player, for as long as it exists itself.
class PlayerLink final : public Owner {
public:
    explicit PlayerLink(Player& linked);

    // Checked before use in `OffsetWeaponKill`, since the player may be gone while the link
    // remains.
    const Ref<Player> player;
};

std::unique_ptr<PlayerLink> playerLink;

// Puts the fields common to all events first, then `details`, then `more`. It reads the playtime
// and attempts from the save, so `Initialize` has to have run.
void Send(std::string name, const Fields& details, const Fields& more = {})
{
    AnalyticsEvent event{std::move(name),
                         {{"playtime_total", AnalyticMaster::Playtime()}, {"uid", AnalyticMaster::Attempts()}}};
    event.fields.insert(event.fields.end(), details.begin(), details.end());
    event.fields.insert(event.fields.end(), more.begin(), more.end());

    if (AnalyticMaster::ShowLogs) {
        std::string lines;
        for (const AnalyticsField& field : event.fields)
            lines += fmt::format("\n{} {}", field.key, AnalyticsService::ValueText(field));
        Log::Info("AnalyticMaster - Sending Event {} with fields:\n{}", event.name, lines);
    }
    AnalyticsBackend::Current().Send(event);
}

Fields BuildLevel(const LevelData& levelData, std::string outcome)
{
    return {{"level_name", levelData.Name()}, {"level_type", "classic"},  {"level_index", Level::Index()},
            {"level_difficulty", "default"},  {"level_outcome", outcome}, {"player_rank", RankMaster::Rank()}};
}

std::string Outcome(bool won)
{
    return won ? "completed" : "failed";
}

// Folds the level and the arena into one number. Start, success and fail all take it from here, so
// that the three agree on which step they mean.
int StepNumber()
{
    return GameManager::Library()->Levels()->GetLevelIndexForAnalytics(Level::Index(), Level::GetArena());
}

// Offers named A and B print as "{A,B}", and an empty offer as "{}".
std::string PrintChoiceBuffer()
{
    std::string names;
    for (std::size_t i = 0; i < step.lastOffer.size(); ++i)
        names += (i > 0 ? "," : "") + step.lastOffer[i]->DisplayName();
    return "{" + names + "}";
}

/// The weapon in hand, inside the hit that won the step, is yet to report its kill.
void OffsetWeaponKill()
{
    if (!playerLink || !playerLink->player)
        return;
    if (const Ref<Weapon> weapon = playerLink->player->GetWeaponHandler().GetWeapon(); weapon && weapon->IsKilling())
        step.kills.Add(weapon->Data()->DisplayName());
}

/// As is a source that registers its own kills, inside the damage that won the step.
void OffsetRegisteredKills()
{
    for (const PendingKill& kill : pendingKills) {
        // Only victims already at zero health count. An outer damage whose victim still lives is
        // pending too, but has killed no one yet.
        if (kill.victim && kill.victim->ZeroHealth())
            step.kills.Add(kill.source);
    }
}

void OnAnyLevelBegan(Level&, LevelData& levelData)
{
    AnalyticMaster::LinkPlayer(Level::GetPlayer());
    // Counted before the event is sent, so that the start event already carries this attempt's
    // number as its "uid".
    ++AnalyticMaster::Save->Attempts;
    Send("gameplay_level_start", BuildLevel(levelData, "start"));
}

void OnAnyStepBegan()
{
    AnalyticMaster::Reset();
    AnalyticsService::SendLevelStartEvent(StepNumber());
}

void OnAnyStepEnded(Level&, Arena& arena, int /*index*/, bool won)
{
    // A won step ends inside the damage of its last kill, which its dealer reports only after. A lost step ends in
    // the player's death, with no such kill behind it.
    if (won) {
        OffsetWeaponKill();
        OffsetRegisteredKills();
    }
    // The tallies have to go out here, because the next step's begin clears them.
    Send("gameplay_level_step_end", {{"step_index", Level::Index()},
                                     {"step_name", "???"},
                                     {"step_duration", arena.Duration()},
                                     {"step_outcome", Outcome(won)},
                                     {"player_rank", RankMaster::Rank()},
                                     {"player_Level", Level::GetPlayer()->Rank().Rank()},
                                     {"health_loss", Level::GetPlayer()->HealthLost()},
                                     {"kill_zombies_total", arena.KillCount()},
                                     {"weapon_switch_amount", AnalyticMaster::SwitchCount},
                                     {"bullets_details", step.shots.Print()},
                                     {"kills_details", step.kills.Print()},
                                     {"bullets_missed_details", step.misses.Print()}});
    // A lost step's progression goes out with the level's end.
    if (won)
        AnalyticsService::SendLevelSuccessEvent(StepNumber());
}

void OnAnyLevelEnded(Level& level, LevelData& levelData, bool won)
{
    // Sent only for a loss: a won level's last step has already reported its success in
    // `OnAnyStepEnded`.
    if (!won)
        AnalyticsService::SendLevelFailEvent(StepNumber());
    Send("gameplay_level_end", BuildLevel(levelData, Outcome(won)),
         {{"player_level", Level::GetPlayer()->Rank().Rank()},
          {"kill_zombies_total", Level::KillCount()},
          {"health_loss_total", AnalyticMaster::HealthLostTotal},
          {"zones_total", level.MilestonesCompleted()}});
    // Last, so that the player's events are still counted until the level's totals are out.
    AnalyticMaster::UnLinkPlayer();
}

// Each subscription is made in the link's own name, so replacing or resetting `playerLink` ends
// them together. The tallies are keyed by the weapon's display name, so two weapons with the same
// name share one count.
PlayerLink::PlayerLink(Player& linked) : player(linked)
{
    linked.GetPawn().Damaged.Add(this, [](auto&, const Damage& damage) {
        AnalyticMaster::HealthLost += damage.Amount;
        AnalyticMaster::HealthLostTotal += damage.Amount;
    });

    WeaponHandler& weapons = linked.GetWeaponHandler();
    weapons.Equipped.Add(this, [] { ++AnalyticMaster::SwitchCount; });
    weapons.Projectiled.Add(this, [](Ref<Weapon> weapon, auto&) {
        ++AnalyticMaster::ShotCount;
        step.shots.Add(weapon->Data()->DisplayName());
    });
    weapons.Killed.Add(this,
                       [](Ref<Weapon> weapon, auto&) { AnalyticMaster::RegisterKill(weapon->Data()->DisplayName()); });
    weapons.Missed.Add(this, [](Ref<Weapon> weapon) {
        ++AnalyticMaster::MissCount;
        step.misses.Add(weapon->Data()->DisplayName());
    });

    EffectReceiver& upgrades = linked.GetEffectReceiver();
    // Kept as a copy, because the choice arrives in a later event that brings only the picked
    // effect, while the report lists the whole offer.
    upgrades.Proposed.Add(this, [](const std::vector<Ref<EffectData>>& offer) { step.lastOffer = offer; });
    upgrades.Chosen.Add(this, [](Ref<EffectData> picked) {
        Send("gameplay_level_upgrade", {{"step_index", Level::GetArena()},
                                        {"upgrade_choices", PrintChoiceBuffer()},
                                        {"upgrade_picked", picked->DisplayName()}});
    });
}

} // namespace

void AnalyticMaster::Initialize()
{
    Save = SaveMaster::GetSave<AnalyticSave>();
    AnalyticsService::StartAnalytics();
    Level::AnyBegan.Add(&OnAnyLevelBegan);
    Level::AnyStepBegan.Add(&OnAnyStepBegan);
    Level::AnyStepEnded.Add(&OnAnyStepEnded);
    Level::AnyEnded.Add(&OnAnyLevelEnded);
}

void AnalyticMaster::Update()
{
    // Until `Initialize` has fetched the save there is nowhere to add the time, so earlier frames
    // are not counted.
    if (Save)
        Save->Playtime += Time::Delta();
}

float AnalyticMaster::Playtime()
{
    return Save->Playtime;
}

int AnalyticMaster::Attempts()
{
    return Save->Attempts;
}

void AnalyticMaster::LinkPlayer(Ref<Player> player)
{
    // Linking the same player again keeps the present link, so nothing is counted twice. Another
    // player replaces it, and null leaves it alone.
    if (player && !(playerLink && playerLink->player == player))
        playerLink = std::make_unique<PlayerLink>(*player);
}

void AnalyticMaster::UnLinkPlayer()
{
    playerLink.reset();
}

void AnalyticMaster::Reset()
{
    HealthLost = 0;
    SwitchCount = ShotCount = MissCount = KillCount = 0;
    // Clears the last offer along with the three tallies.
    step = {};
}

// Counts a kill in the total and under its source's name. The weapon listener and
// `TriggerAndRegisterKill` both end up here.
void AnalyticMaster::RegisterKill(std::string_view name)
{
    ++KillCount;
    step.kills.Add(name);
}

void AnalyticMaster::TriggerAndRegisterKill(Damage damage, std::string_view name)
{
    // Held apart from the damage, for the check after the damage has been dealt.
    const Ref<Pawn> victim = damage.Target;
    {
        // The inner block ends the pending entry as soon as `Trigger` returns. If the damage wins
        // the step, `OnAnyStepEnded` runs inside that call and finds the entry, so the kill is in
        // the report although `RegisterKill` comes only afterwards.
        const Pending pending(name, victim);
        damage.Trigger();
    }
    // A victim that survives the damage adds nothing, and neither does a damage without a target.
    if (victim && victim->ZeroHealth())
        RegisterKill(name);
}
