/*
 * Checks the hub's level carousel and the two menus that deal in money there, the rank-up menu and
 * the vault menu. Each test prepares a save or a rank first, enters the hub, taps, and then
 * compares labels, positions or the account's balance. Where something must not start, time is run
 * on before the check, so that a late start would be seen.
 */
#include "../support/TestGame.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/UI/Text/Text.h"
#include "PlinkardTools/Vault/Account.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Hud/Hub/LevelLibraryLayout.h"
#include "_Game/Levels/GameManager.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Rank/RankSave.h"
#include "_Game/Menus/Extras/VaultMenu.h"
#include "_Game/Menus/HubMenu.h"
#include "_Game/Menus/RankUpMenu.h"

using namespace Menus;

namespace {

// Compares whole labels: "2" is not found in "0 > 2".
bool Shows(const Component& menu, std::string_view wanted)
{
    return std::ranges::any_of(menu.GetComponentsInChildren<Text>(),
                               [&](Ref<Text> text) { return text->GetText() == wanted; });
}

float Coins()
{
    return GameManager::GetAccount()->Get(Vault::SoftCurrency());
}

} // namespace

struct HubMenus : TestGame {};

TEST_F(HubMenus, ATapOnANeighbouringCardCentresItAndALockedLevelDoesNotStart)
{
    WriteVeteranSave(1);
    Boot();
    const SceneObject& start = ButtonOf(*HubMenu::Instance(), "Start");
    const Ref<LevelLibraryLayout> carousel = HubMenu::Instance()->GetComponentInChildren<LevelLibraryLayout>();
    const SceneObject& locked = carousel->GetComponentsInChildren<LevelView>().at(2)->GetSceneObject();

    // Only its near edge is on the screen.
    Tap(ScreenPointOf(locked, {0.05f, 0.5f}));
    RunSeconds(1);
    // Index counts from zero, like the at(2) that picked the third card.
    EXPECT_EQ(carousel->Index(), 2);
    EXPECT_NEAR(ScreenPointOf(locked).x, Screen::Width() / 2.0f, 2);

    // Tries both ways of starting the centred level, the button and the card itself. The three
    // seconds that follow would be enough to notice a level loading.
    Tap(start);
    Tap(locked);
    RunSeconds(3);
    EXPECT_FALSE(Level::Instance());
    EXPECT_TRUE(HubMenu::Instance()->IsShownOrAlmost());
}

TEST_F(HubMenus, RanksGainedUnseenAreCountedAndPaidBeforeTheLevelsAreOffered)
{
    BootIntoLevel({{"Heavy"}});
    // By way of the save, so that the level announces no rise.
    RankMaster::Save()->Rank = 3;
    RankMaster::Initialize();
    GameManager::Instance()->Hub();
    WaitForScene();

    const RankUpMenu& menu = *RankUpMenu::Instance();
    const SceneObject& collect = ButtonOf(menu, "Collect");
    EXPECT_TRUE(Shows(menu, "3"));
    EXPECT_TRUE(Shows(menu, "0 > 2"));
    // The hub stays hidden and the account empty until the reward is collected.
    EXPECT_FALSE(HubMenu::Instance()->IsDisplayed());
    EXPECT_EQ(Coins(), 0);

    DoubleTap(collect);
    // Rank 3 pays for ranks 2 and 3 together, and the double tap pays that sum once, not twice.
    EXPECT_EQ(Coins(), RankMaster::Soft(2) + RankMaster::Soft(3));
    EXPECT_TRUE(HubMenu::Instance()->IsShownOrAlmost());
    RunSeconds(3);
    EXPECT_FALSE(Level::Instance()) << "the second tap does not fall through to the start button";
}

TEST_F(HubMenus, TheVaultMenuFollowsTheAccountUntilItIsClosed)
{
    WriteVeteranSave();
    Boot();
    VaultMenu::Instance()->ShowMainAccount();
    const SceneObject& close = ButtonOf(*VaultMenu::Instance(), "Close");

    // Acquired while the menu is open, so 42 appears only if the menu follows the account.
    CurrencyReward(Vault::SoftCurrency(), 42).Acquire();
    RunSeconds(1);
    EXPECT_TRUE(Shows(*VaultMenu::Instance(), "42"));

    Tap(close);
    EXPECT_FALSE(VaultMenu::Instance()->IsShownOrAlmost());
}
