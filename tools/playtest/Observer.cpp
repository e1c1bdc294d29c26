/*
 * Follows a run and keeps its score. Watch takes the time of each frame: it ages the current
 * screen, folds menu names and pawn states into a hash, and times how long no health was lost.
 * Events supply the rest, such as failures from the log and the wins and defeats of levels.
 */
#include "Observer.h"

#include "Engine/Core/Log.h"
#include "PlinkardTools/MenuManager/MenuManager.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Pawns/PawnRank.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Levels/Flow/Level.h"
#include "_Game/Levels/Waves/MobMaster.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

using PlinkardTools::Menus::Menu;
using PlinkardTools::Menus::MenuManager;

namespace {

std::string DisplayedMenuNames()
{
    std::string names;
    if (MenuManager::Exists()) {
        for (const Ref<Menu> menu : MenuManager::Instance()->DisplayedMenus()) {
            // The start menu is always on display, and shows nothing.
            if (menu->ID() != "TestMenu")
                names += (names.empty() ? "" : "+") + menu->ID();
        }
    }
    return names.empty() ? "NoMenu" : names;
}

} // namespace

Observer::Observer()
{
    Log::Received.Add(this, &Observer::OnLogged);
    Level::AnyBegan.Add(this, &Observer::OnLevelBegan);
    Level::AnyEnded.Add(this, &Observer::OnLevelEnded);
}

void Observer::Watch(float elapsed)
{
    _runTime += elapsed;

    std::string screenName = DisplayedMenuNames();
    // Zero in the frame in which the names change, and the sum of the frame times after that.
    _screenAge = screenName == _screenName ? _screenAge + elapsed : 0;
    _screenName = std::move(screenName);
    // Without the cast, a char above 127 would be sign-extended where char is signed, and hash
    // differently from platform to platform.
    for (const char letter : _screenName)
        Hash(static_cast<unsigned char>(letter));

    float totalHealth = 0;
    for (const Ref<Pawn> pawn : Pawn::Instances()) {
        totalHealth += pawn->Health();
        // The exact bits are hashed, so that even the least difference in a position or in health
        // shows.
        for (const float value : {pawn->PlanePosition().x, pawn->PlanePosition().y, pawn->Health()})
            Hash(std::bit_cast<std::uint32_t>(value));
    }
    // Any drop in the sum counts, also one from a pawn that leaves the list with health left.
    _timeUnhurt = totalHealth < _totalHealth ? 0 : _timeUnhurt + elapsed;
    _totalHealth = totalHealth;
}

void Observer::OnLogged(const LogEntry& entry)
{
    if (entry.IsFailure())
        ++_score.errors;
}

void Observer::OnLevelBegan(Level&, LevelData&)
{
    // Restarted here so that the report in OnLevelEnded gives the seconds of this level alone.
    _runTime = 0;
    Level::GetPlayer()->GetEffectReceiver().Chosen.Add(this, &Observer::OnUpgraded);
    // The MobMaster may already hold the subscription, and a second one would call OnKilled twice
    // per kill.
    if (auto& killed = Level::GetMobMaster()->Killed; !killed.Contains(this, &Observer::OnKilled))
        killed.Add(this, &Observer::OnKilled);
}

void Observer::OnLevelEnded(Level& level, LevelData&, bool won)
{
    ++(won ? _score.levelsWon : _score.defeats);

    const Player& player = *Level::GetPlayer();
    fmt::print(stderr, "level {} {}: {} arenas, {:.0f} s, {} kills, rank {}, {:.0f} damage taken, holding {}\n",
               Level::Index() + 1, won ? "won" : "lost", level.MilestonesCompleted(), _runTime, Level::KillCount(),
               player.Rank().Rank(), player.TotalHealthLost(), player.GetWeaponHandler().Data()->Name());
}

void Observer::Hash(std::uint32_t value)
{
    constexpr std::uint64_t FnvPrime = 0x100000001b3;
    // Each value is mixed with the result of all those before it, so their order counts too. The
    // product wraps at 64 bits.
    _score.stateHash = (_score.stateHash ^ value) * FnvPrime;
}
