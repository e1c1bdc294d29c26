/*
 * Checks the Vault from initialising and saving to balances, prices and the drawer that shows
 * them. OpenVault initialises it, opens the main account and records the reported changes of both
 * currencies in one list, so tests can compare what was asked with what was kept. Coins have index
 * 0 and gems index 1 in an account's lists. Saving is delayed, so the file tests depend on the
 * time that passes between a gain and the look at the file.
 */
#include "PlinkardTools/Vault/Vault.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "PlinkardTools/Vault/AccountDrawer.h"
#include "PlinkardTools/Vault/Pack.h"
#include "support/Test.h"

namespace PlinkardTools::Vault {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

std::filesystem::path VaultFile()
{
    return Application::PersistentDataPath() / "vault.save";
}

std::string SavedText()
{
    // A missing file reads as empty text, so a check made too early fails as a plain mismatch.
    return Files::Exists(VaultFile()) ? Files::Read(VaultFile()) : "";
}

struct OpenVault : testing::Test, Owner {
    OpenVault()
    {
        Vault::Initialize();
        // The currencies and the account are available only after Initialize has run.
        coins = Vault::SoftCurrency();
        gems = Vault::HardCurrency();
        account = Vault::OpenAccount("mainAccount");
        account->Changed.Add(this, [this](Ref<Currency>, float delta, Vec3) { changes.push_back(delta); });
    }

    Ref<Currency> coins;
    Ref<Currency> gems;
    std::shared_ptr<Account> account;
    std::vector<float> changes;
};

TEST(Vault, RefusesCallsUntilItIsInitialised)
{
    int calls = 0;
    // An action added early waits and runs during Initialize, while one added later runs at once:
    // 1 + 10 = 11.
    Vault::AddInitializedAction([&] { ++calls; });
    ExpectLog("before Vault::Initialize");
    EXPECT_FALSE(Vault::OpenAccount("mainAccount"));
    EXPECT_EQ(calls, 0);

    Vault::Initialize();
    Vault::AddInitializedAction([&] { calls += 10; });
    EXPECT_EQ(calls, 11);
    // The account was never opened, as the earlier attempt was refused, so the gain fails even
    // though the Vault is ready.
    EXPECT_FALSE(Vault::TryGain("mainAccount", Vault::SoftCurrency(), 1));
    EXPECT_EQ(Vault::TryGetCurrencyData("GEMS"), Vault::HardCurrency());
}

TEST(Vault, StaysUninitialisedWithSettingsThatNameNoSave)
{
    WriteContent("VaultSettings.asset.json", R"({"type": "VaultSettings", "Items": ["Vault/Coins"]})");
    ExpectLog("VaultSettings.asset.json: Save must be set");
    ExpectLog("Vault Settings not found");
    // Settings without a save are reported and leave the Vault closed.
    Vault::Initialize();
    EXPECT_FALSE(Vault::IsInitialized());
}

TEST(Vault, ItsFileRoundTrips)
{
    // The text has the exact form Save writes: no spaces and a fixed order of keys. Both amounts
    // can be held exactly in a float, so they print unchanged.
    const std::string text =
        R"({"_version":0,"saveConfig":{"directoryMode":0,"directory":"","fileName":"vault","fileExtension":"save"},)"
        R"("accounts":[{"Id":"a","Currencies":[1.5,10.25],"Found":[1,0]},{"Id":"b","Currencies":[],"Found":[]}]})";
    Files::Write(VaultFile(), text);
    Vault::Initialize();
    EXPECT_EQ(Vault::OpenAccount("a")->Get(Vault::HardCurrency()), 10.25f);

    // With the file gone, the text compared below can come only from what the Vault keeps in
    // memory. The order of "Found" and the empty account b must survive as well.
    std::filesystem::remove(VaultFile());
    Vault::Save();
    EXPECT_EQ(SavedText(), text);
}

TEST(Vault, ReadsAnAccountWhoseFoundCurrenciesAreNullAsHavingFoundNone)
{
    Files::Write(VaultFile(), R"({"accounts":[{"Id":"mainAccount","Currencies":[120,7],"Found":null}]})");
    Vault::Initialize();
    const auto account = Vault::OpenAccount("mainAccount");
    EXPECT_EQ(account->Get(Vault::SoftCurrency()), 120);
    EXPECT_EQ(account->Get(Vault::HardCurrency()), 7);
    EXPECT_FALSE(account->IsFound(Vault::HardCurrency()));
    // A null list is accepted as an empty one; the file is not set aside as damaged.
    EXPECT_FALSE(std::filesystem::exists(Application::PersistentDataPath() / "vault.save.damaged"));

    account->Gain(Vault::HardCurrency(), 1);
    EXPECT_TRUE(account->IsFound(Vault::HardCurrency()));
    Vault::Save();
    // Index 1 alone is listed as found: the coins were loaded with the file but never gained.
    EXPECT_THAT(SavedText(), HasSubstr(R"("Currencies":[120,8],"Found":[1])"));
}

TEST_F(OpenVault, WritesTheFirstChangeAtOnceAndABurstAfterItsLast)
{
    // Waits out the delay from opening the account, so that the next gain counts as a first
    // change.
    RunSeconds(2.1f);
    account->Gain(coins, 0.5f);
    for (int gain = 0; gain < 3; ++gain) {
        RunSeconds(0.5f);
        account->Gain(coins, 1);
    }
    // The delay of about 2 seconds starts over with each gain. 1.9 seconds after the last one the
    // file still has 0.5; at 2.1 it has 0.5 + 3 = 3.5.
    RunSeconds(1.9f);
    EXPECT_THAT(SavedText(), HasSubstr("[0.5]"));
    RunSeconds(0.2f);
    EXPECT_THAT(SavedText(), HasSubstr("[3.5]"));
}

TEST_F(OpenVault, AGainJustBeforeAPauseOrAQuitIsKept)
{
    account->Gain(coins, 0.5f);
    // A pause writes at once what is still waiting.
    FrameLoop::SetPaused(true);
    EXPECT_THAT(SavedText(), HasSubstr("[0.5]"));
    FrameLoop::SetPaused(false);

    account->Gain(coins, 7);
    RunSeconds(0.5f);
    // Half a second is less than the delay, so the 7 is not in the file yet and it is the shutdown
    // that has to write it.
    EXPECT_THAT(SavedText(), HasSubstr("[0.5]"));
    FrameLoop::Shutdown();
    EXPECT_THAT(SavedText(), HasSubstr("[7.5]"));
}

TEST_F(OpenVault, AccountsKeepTheirIdentityAndUnsavedGainsAcrossAReload)
{
    account->Gain(coins, 0.5f);
    // Loading again must fill the existing account object instead of replacing it. The 0.5 may not
    // be in the file yet, and the listener has to go on hearing changes, as the 2 below shows.
    Vault::Initialize();
    EXPECT_EQ(Vault::OpenAccount("mainAccount"), account);

    EXPECT_TRUE(Vault::TryGain("mainAccount", coins, 2));
    RunSeconds(2.1f);
    EXPECT_THAT(SavedText(), HasSubstr("[2.5]"));
    EXPECT_THAT(changes, ElementsAre(0.5f, 2));

    EXPECT_TRUE(Vault::TryCloseAccount("mainAccount"));
    EXPECT_FALSE(Vault::TryCloseAccount("mainAccount"));
}

TEST_F(OpenVault, FormatsAmountsByThousands)
{
    // Amounts are shortened from 1000 up, and a whole number of thousands has no decimals.
    // Negative amounts are printed in full.
    const std::pair<float, const char*> cases[] = {{0, "0"},        {999, "999"},     {1000, "1K"},   {1500, "1.5K"},
                                                   {2.5e6, "2.5M"}, {-5000, "-5000"}, {5e15f, "5.0T"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(Vault::FormatCurrencyAmount(amount), text);
}

TEST_F(OpenVault, AmountsStayBetweenZeroAndTheCapWhileChangesReportWhatWasAsked)
{
    gems->HasMaxValue = true;
    gems->MaxValue = 100;
    // The balance stops at the cap of 100, but the reported change is the 120 that was asked for.
    // Spending 150 likewise ends at 0 and reports -150.
    account->Gain(gems, 120);
    // A currency the Vault does not know is ignored: no new entry, nothing found and no change
    // reported.
    account->Gain(Asset::Create<Currency>(), 5);
    EXPECT_THAT(account->Currencies, ElementsAre(0, 100));
    EXPECT_THAT(account->Found, ElementsAre(1));

    account->Spend(gems, 150);
    EXPECT_EQ(account->Get(gems), 0);

    // A gain of less than nothing takes nothing away, nor does a spend of it give, and a gain of more than any
    // account keeps stops there when the currency has no cap.
    account->Store(coins, 200);
    for (const float nothing : {-50.0f, -1e30f, std::nanf("")}) {
        EXPECT_FALSE(account->Gain(coins, nothing));
        EXPECT_FALSE(account->Spend(coins, nothing));
    }
    EXPECT_EQ(account->Get(coins), 200);
    account->Gain(coins, 3e38f);
    EXPECT_EQ(account->Get(coins), Currency::LargestBalance);
    account->Store(coins, 0);

    // Blocking stops the reports but not the gains, so neither of the next two shows up in the
    // changes.
    account->BlockEvents = true;
    account->Gain(coins, 1.9f);
    account->Gain(gems, 2.9f);
    // Each balance loses its fraction before they are added: 1 + 2 = 3, although the sum is 4.8.
    EXPECT_EQ(account->GetAll(), 3);
    EXPECT_THAT(changes, ElementsAre(120, -150, 3e38f));
}

TEST_F(OpenVault, EmptyingReportsEveryCurrencyAndSpendingAllOnlyThoseHeld)
{
    account->Store(gems, 7);
    // Emptying reports the coins too, with a change of 0, and then the 7 gems. Storing reports
    // nothing.
    account->Empty();
    account->Store(gems, 4);
    // The result pairs the index of a currency with the amount spent, and coins are left out
    // because none are held.
    EXPECT_THAT(account->SpendAllCurrencies(), ElementsAre(Pair(1, 4)));
    EXPECT_THAT(changes, ElementsAre(0, -7, -4));
    EXPECT_EQ(account->GetAll(), 0);
}

TEST_F(OpenVault, PricesInOneCurrencyAreAddedUp)
{
    const auto price = [](Ref<Currency> currency, float amount) -> std::shared_ptr<Price> {
        return std::make_shared<Price::Simple>(currency, amount);
    };
    account->Store(coins, 100);
    account->Store(gems, 60);

    // An empty list buys nothing, and a missing price makes the whole purchase fail.
    EXPECT_FALSE(account->TryBuyPrices({}));
    EXPECT_FALSE(account->TryBuyPrices(std::vector{price(coins, 1), std::shared_ptr<Price>()}));
    // Each price could be paid alone, but together they come to 120 of 100 coins.
    EXPECT_FALSE(account->TryBuyPrices(std::vector{price(coins, 60), price(coins, 60)}));
    EXPECT_TRUE(account->TryBuyPrices(std::vector{price(coins, 60), price(gems, 60), price(coins, 30)}));
    // 100 - 60 - 30 leaves 10 coins, which also shows that the refused purchases took nothing.
    EXPECT_THAT(account->Currencies, ElementsAre(10, 0));
}

TEST_F(OpenVault, APriceIsPrintedGreyWhenItCannotBePaid)
{
    Price::Curve price;
    price.currency = coins;
    // The price rises in a straight line from 10 at level 0 to 100 at level 9, and level 0 is used
    // when none is given.
    price.amount = Curve::Linear(0, 10, 9, 100);
    account->Store(coins, 10);
    EXPECT_EQ(price.Print(*account), "<color=#FFFFFFFF>10<sprite name=Coin></color>");
    EXPECT_EQ(price.Print(*account, 9), "<color=#808080FF>100<sprite name=Coin></color>");

    gems->ApplyToSprite = true;
    // A pack colours its sprite and leaves the amount plain, and ApplyToSprite adds the tint to
    // the sprite tag.
    EXPECT_EQ(Pack(gems, 2.5f).Print(), "2.5<color=#6FD3FFFF><sprite tint=1 name=Gem></color>");
}

TEST_F(OpenVault, ADrawerRevealsAndPunchesTheRowOfAGain)
{
    const auto drawer = Spawn(R"({"template": "Vault/AccountDrawer"})")->GetComponent<AccountDrawer>();
    drawer->Link(account);
    // A second link to the same account must not add the rows again; 2 are expected.
    drawer->Link(account);
    RunFrames();
    ASSERT_EQ(drawer->Items().size(), 2u);
    const auto row = drawer->Items()[1];
    EXPECT_TRUE(drawer->Items()[0]->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(row->GetSceneObject().IsActiveSelf());

    account->Gain(gems, 1500);
    // Seven frames in, the punch is still running, so the row is enlarged and its text has turned
    // away from white.
    RunFrames(7);
    EXPECT_TRUE(row->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(row->GetText()->GetText(), "1.5K");
    EXPECT_GT(row->GetTransform().LocalScale().x, 1.05f);
    EXPECT_LT(row->GetText()->GetColor().r, 0.5f);

    RunSeconds(0.5f);
    EXPECT_THAT(row->GetTransform().LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(row->GetText()->GetColor(), IsNear(Color::White));
    EXPECT_EQ(row->Value(), 1500);

    drawer->Unlink();
    // An unlinked drawer keeps the text it last showed, although 500 gems are left.
    account->Spend(gems, 1000);
    EXPECT_EQ(row->GetText()->GetText(), "1.5K");
}

} // namespace
} // namespace PlinkardTools::Vault
