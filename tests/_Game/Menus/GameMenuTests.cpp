/*
 * Drives the in-game HUD, the pause menu, the hub and the smaller extra menus with simulated taps,
 * and checks what they show afterwards. A test first boots into a level or into the hub, then
 * changes the game by tapping or by calling its objects directly, and finally reads the texts and
 * views under a menu. The booting has to come first, because the menus and the player are reached
 * through static accessors. Some views move or count over time, so frames are run before they are
 * read.
 */
#include "../support/TestGame.h"

#include "Engine/Core/System/Screen.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/AudioManager/AudioManager.h"
#include "PlinkardTools/Vault/Vault.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Actors/Player/PlayerCombo.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Hud/Effects/EffectItemView.h"
#include "_Game/Hud/Player/ComboView.h"
#include "_Game/Hud/Player/LoadoutView.h"
#include "_Game/Hud/Player/MagazineView.h"
#include "_Game/Hud/Widgets/CurrencyObject.h"
#include "_Game/Levels/Rank/RankMaster.h"
#include "_Game/Levels/Rewards/RewardHandler.h"
#include "_Game/Menus/Extras/ArenaMenu.h"
#include "_Game/Menus/Extras/CommanderMenu.h"
#include "_Game/Menus/Extras/MenuCurrencyInfo.h"
#include "_Game/Menus/Extras/OneButtonMenus.h"
#include "_Game/Menus/Extras/RankMenu.h"
#include "_Game/Menus/Extras/RewardMenu.h"
#include "_Game/Menus/HubMenu.h"
#include "_Game/Menus/PauseMenu.h"
#include "_Game/Menus/PlayerMenu.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Runtime/Weapon.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

using namespace Menus;
using testing::Contains;

namespace {

// Copies the strings, so the result is a snapshot: take it again after every change. It lets a
// test look for a string without knowing which label carries it.
std::vector<std::string> TextsOf(const Component& menu)
{
    std::vector<std::string> texts;
    for (const Ref<Text>& text : menu.GetComponentsInChildren<Text>())
        texts.push_back(text->GetText());
    return texts;
}

// Goes through the level's player, so a level has to be booted first.
void Give(std::string_view effect)
{
    Level::GetPlayer()->GetEffectReceiver().Receive(Resources::Require<EffectData>(effect));
}

/// Once the cartridges have come to rest.
int CartridgesShown()
{
    // Each call advances the whole game by 0.6 seconds, not just the HUD.
    RunSeconds(0.6f);
    // The projection turns each view into its Filled() value, so a spent cartridge that still has
    // a view is not counted.
    return static_cast<int>(std::ranges::count(PlayerMenu::Instance()->GetComponentsInChildren<BulletView>(), true,
                                               [](Ref<BulletView> bullet) { return bullet->Filled(); }));
}

} // namespace

struct GameMenus : TestGame {};

TEST_F(GameMenus, TheHudFollowsTheWeaponInHandAndItsCardsSwitchAndReload)
{
    BootIntoLevel({{"Heavy"}});
    WaitForMobs();
    WeaponHandler& wielder = Level::GetPlayer()->GetWeaponHandler();
    const LoadoutView& loadout = *PlayerMenu::Instance()->GetLoadoutView();
    const Ref<Weapon> pistol = wielder.GetWeapon();
    // Later counts are relative to this one, so the test holds for any magazine size that allows
    // two shots.
    const int full = pistol->Ammo();

    // A tap in the middle of the screen fires the weapon in hand once.
    Tap(Vec2(Screen::Size()) / 2.0f);
    EXPECT_EQ(CartridgesShown(), full - 1);

    Give("Effects/Weapons/Shotgun1");
    const Ref<Weapon> shotgun = wielder.TryGetWeaponFromInventoryByName("Shotgun");
    // The loadout gets a frame to show the new weapon, as the next line dereferences the card it
    // looks up.
    RunFrames();
    Tap(*loadout.TryGetWeaponView(shotgun->Data()));
    EXPECT_EQ(wielder.GetWeapon(), shotgun);
    EXPECT_TRUE(shotgun->IsFull()) << "a tap on the HUD never fires";
    EXPECT_EQ(CartridgesShown(), shotgun->Ammo());

    Tap(*loadout.TryGetWeaponView(pistol->Data()));
    Tap(Vec2(Screen::Size()) / 2.0f);
    // The pistol kept its count while the shotgun was in hand: full - 1 after the first shot, full
    // - 2 after this one.
    EXPECT_EQ(CartridgesShown(), full - 2);

    // A tap on the card of the weapon already in hand reloads it; on another card it switches.
    Tap(*loadout.TryGetWeaponView(pistol->Data()));
    EXPECT_TRUE(wielder.IsReloading());
    RunUntil([&] { return !wielder.IsReloading(); });
    EXPECT_EQ(CartridgesShown(), full);

    Give("Effects/Weapons/Pistol2");
    EXPECT_EQ(loadout.GetComponentsInChildren<WeaponView>().size(), 2u) << "a new tier takes the old one's place";
}

TEST_F(GameMenus, ACardMarksItsWeaponsElementAndKeepsItAtTheNextTier)
{
    BootIntoLevel({{"Heavy"}});
    WaitForMobs();
    const Ref<Sprite> fire = Resources::Require<EffectData>("Effects/Elements/Fire1")->Icon();
    // Counts anew at each call. An image that carries the fire icon but is disabled does not
    // count.
    const auto cardsMarked = [&] {
        return std::ranges::count_if(PlayerMenu::Instance()->GetLoadoutView()->GetComponentsInChildren<UIImage>(),
                                     [&](Ref<UIImage> mark) { return mark->IsEnabled() && mark->GetSprite() == fire; });
    };

    Give("Effects/Weapons/Shotgun1");
    EXPECT_EQ(cardsMarked(), 0);
    Give("Effects/Enchants/PistolFire");
    EXPECT_EQ(cardsMarked(), 1);
    // The count must stay at 1: 0 would mean that the new tier lost the mark, 2 that the old
    // tier's card was still there.
    Give("Effects/Weapons/Pistol2");
    EXPECT_EQ(cardsMarked(), 1);
}

TEST_F(GameMenus, TheComboShowsWhileItLastsAndNotInTheNextRun)
{
    BootIntoLevel({{"Heavy"}});
    WaitForMobs();
    const PlayerMenu& hud = *PlayerMenu::Instance();
    EXPECT_FALSE(hud.GetComponentInChildren<ComboView>());

    Level::GetPlayer()->Combo().Up();
    Level::GetPlayer()->Combo().Up();
    // No frame runs between the second Up() and this check, so the label has to change within the
    // call.
    EXPECT_THAT(TextsOf(hud), Contains("COMBO X2"));

    // Ends the run while the combo is still up. The hud reference is used again after Replay, so
    // the menu has to outlive the run.
    Level::Instance()->DebugLoose();
    Level::Instance()->Replay();
    EXPECT_FALSE(hud.GetComponentInChildren<ComboView>());
}

TEST_F(GameMenus, ThePauseMenuListsTheUpgradesEachTimeAndResumes)
{
    BootIntoLevel({{"Walker"}});
    Give("Effects/Gear/Vitality1");
    // On the second pass a list that was added to rather than rebuilt would show two items.
    for (int time = 0; time < 2; ++time) {
        Tap(ButtonOf(*PlayerMenu::Instance(), "Pause"));
        EXPECT_EQ(PauseMenu::Instance()->GetComponentsInChildren<EffectItemView>().size(), 1u);
        Tap(ButtonOf(*PauseMenu::Instance(), "Resume"));
        EXPECT_FALSE(Level::Paused());
    }

    // This pause does not come from the menu. Opening the menu now would offer a Resume button for
    // a pause it did not start.
    Level::Instance()->Pause();
    Tap(ButtonOf(*PlayerMenu::Instance(), "Pause"));
    EXPECT_FALSE(PauseMenu::Instance()->IsDisplayed()) << "something else holds the level";
}

TEST_F(GameMenus, TheHubCountsMoneyAndMutesTheSound)
{
    WriteVeteranSave();
    Boot();
    const HubMenu& hub = *HubMenu::Instance();
    // 1500 is shown shortened as 1.5K. The hub is already open, so it has to follow the account.
    Vault::MainAccount->Gain(Vault::SoftCurrency(), 1500);
    EXPECT_THAT(TextsOf(hub), Contains("1.5K"));

    Tap(ButtonOf(hub, "Button"));
    Tap(ButtonOf(hub, "Sound"));
    EXPECT_TRUE(AudioManager::IsMuted());
}

TEST_F(GameMenus, TheExtraMenusShowWhatTheyAreGivenAndCloseAsTheyShould)
{
    BootIntoLevel({{"Heavy", "Heavy"}});
    WaitForMobs();

    CommanderMenu::Instance()->Show(MobMaster::Instance());
    Level::Instance()->DebugKillAllMobs();
    // Only the count before the slash is fixed; the total is left open.
    EXPECT_THAT(TextsOf(*CommanderMenu::Instance()), Contains(testing::StartsWith("1/")));

    Spawn<RewardHandler>()->Milestone(1, 0, 0);
    RunSeconds(2);
    EXPECT_EQ(ArenaMenu::Instance()->GetComponentsInChildren<ItemView>().size(), 2u);
    // Nothing is tapped here: the menu has to close by itself within 3 seconds.
    RunUntil([] { return !ArenaMenu::Instance()->IsDisplayed(); }, 3);

    int closings = 0;
    RewardMenu::Instance()->Show({std::make_shared<ExperienceReward>(5)}, [&] { ++closings; });
    // The second tap arrives while the menu is closing and must not run the callback again, which
    // is why closings are counted rather than flagged.
    DoubleTap(ButtonOf(*RewardMenu::Instance(), "Close"));
    EXPECT_EQ(closings, 1);

    RankMenu::Instance()->Show();
    // Gained after Show, so the open menu has to update itself.
    RankMaster::Gain(35);
    EXPECT_THAT(TextsOf(*RankMenu::Instance()), Contains("35/500"));

    MenuStart::Instance()->Show();
    Tap(ButtonOf(*MenuStart::Instance(), "Button"));
    EXPECT_FALSE(MenuStart::Instance()->IsShownOrAlmost());

    MenuCurrencyInfo& counter = *MenuCurrencyInfo::Instance();
    counter.Show();
    counter.Refresh(100, Vec3());
    // The CurrencyObject is short-lived: present right after Refresh, gone a second later, when
    // the label has reached 100.
    EXPECT_TRUE(counter.GetComponentInChildren<CurrencyObject>());
    RunSeconds(1);
    EXPECT_THAT(TextsOf(counter), Contains("100"));
    EXPECT_FALSE(counter.GetComponentInChildren<CurrencyObject>());
}
