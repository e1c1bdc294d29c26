/*
 * Checks which upgrades the player is offered, what a pick changes, and how effects describe
 * themselves and limit their numbers. Some tests define effects in JSON to isolate one rule, while
 * others walk the game's whole library, so that its content is held to the same rules. The long
 * run compares a snapshot of weapon and effect tiers from before and after each pick, and it
 * starts over with a new player whenever nothing more is on offer.
 */
#include "_Game/Weapons/Effects/EffectTest.h"

#include "_Game/Levels/GameManager.h"

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Upgrades : public EffectTest {
protected:
    static const EffectLibrary& Library() { return *GameManager::Library()->Effects(); }

    // Effects and weapons belong to the player, so a new player is what empties the build. The
    // frame in between lets the old object go before the new one appears. References taken from
    // the old player must not be used afterwards.
    void StartNewRun()
    {
        Destroy(player->GetSceneObject());
        RunFrames();
        player = Instantiate(GameManager::Library()->PlayerPrefab());
        player->Initialize();
    }

    /// All that an upgrade may change about the player for good: the tier of each weapon and effect.
    std::map<std::string, int> Build()
    {
        std::map<std::string, int> build;
        const auto note = [&](const std::string& holder, const EffectHandlerBase& effects) {
            for (const auto& effect : effects.Effects())
                build[holder + " " + effect->Name()] = effect->Tier();
        };
        note("Body", Hero().GetEffectHandler());
        note("Hands", Wielder().GetEffectHandler());
        for (const auto& weapon : Wielder().Inventory()) {
            build[weapon->Data()->DisplayName()] = weapon->Data()->Tier;
            note(weapon->Data()->DisplayName(), weapon->GetEffectHandler());
        }
        return build;
    }
};

/// Shortens the tags of a value to [5], and those of a verb to {Heal].
std::string Abridged(std::string text)
{
    // Only opening tags of size 24 are shortened, but the closing tags are the same for any size.
    // Text of size 18 therefore keeps its long opening and still ends in a bracket, as the heal
    // over time does below.
    const std::pair<std::string_view, std::string_view> marks[] = {
        {"<b><color=#FFEB04><size=24>", "["}, {"<b><color=#00FFFF><size=24>", "{"}, {"</size></color></b>", "]"}};
    for (const auto& [tags, mark] : marks) {
        // Searching again from the start ends because no mark contains the tags that it replaces.
        for (auto at = text.find(tags); at != std::string::npos; at = text.find(tags))
            text.replace(at, tags.size(), mark);
    }
    return text;
}

} // namespace

TEST_F(Upgrades, AreDrawnByChanceFromThoseThatAreLootableAndWanted)
{
    const auto common = Define(R"("type": "HealthEffect", "DisplayName": "Common")");
    const auto rare = Define(R"("type": "HealthEffect", "DisplayName": "Rare", "Chance": 0.5)");
    // Each of the other entries is left out for a reason of its own: not lootable, a null
    // reference, no chance, a second tier without the first, and a heal for a player who is not
    // hurt.
    const std::vector<Ref<EffectData>> pool = {Define(R"("type": "HealthEffect", "Lootable": false)"),
                                               {},
                                               common,
                                               Define(R"("type": "HealthEffect", "Chance": 0)"),
                                               Define(R"("type": "HealthEffect", "Tier": 1)"),
                                               Define(R"("type": "HealEffect")"),
                                               rare};

    int commonFirst = 0;
    for (int i = 0; i < 900; ++i) {
        const auto offer = EffectLibrary::GetRandomEffects(pool, 3, Receiver());
        // Three are asked for but two qualify, so the offer is shorter and does not repeat one to
        // fill up.
        ASSERT_THAT(offer, testing::UnorderedElementsAre(common, rare));
        commonFirst += offer[0] == common;
    }
    // Common weighs twice as much as Rare, so it should come first in two thirds of 900 draws,
    // which is 600. The standard deviation is the root of 900 * 2/3 * 1/3, about 14, so the margin
    // of 45 is roughly three of them.
    EXPECT_NEAR(commonFirst, 600, 45);
    EXPECT_THAT(EffectLibrary::GetRandomEffects(pool, 0, Receiver()), IsEmpty());
    EXPECT_THAT(EffectLibrary::GetRandomEffects({}, 3, Receiver()), IsEmpty());
}

TEST_F(Upgrades, EveryPickOfALongRunAddsToTheBuildAndTakesNothingAway)
{
    std::set<std::string> picked;
    std::vector<Ref<EffectData>> pool = Library().Datas();
    // A consumable is used up at once and would leave the build as it was, failing the check that
    // every pick changes it. The pool is a copy, so the library keeps its entries.
    std::erase_if(pool, [](auto effect) { return effect->GetEffectType() == EffectLibrary::EffectType::CONSUMABLE; });

    for (int run = 0; run < 60; ++run) {
        StartNewRun();
        for (int picks = 0;; ++picks) {
            const auto offer = EffectLibrary::GetRandomEffects(pool, 3, Receiver());
            if (offer.empty())
                break;
            SCOPED_TRACE(offer[0]->Path());
            // A run is meant to end when nothing is left to offer. If picks kept coming back, this
            // bound would stop the loop instead of letting it spin for ever.
            ASSERT_LT(picks, std::ssize(pool));
            const auto before = Build();
            Receiver().Receive(offer[0]);
            picked.insert(offer[0]->Path());

            const auto after = Build();
            ASSERT_NE(after, before);
            // New entries may appear and tiers may rise, but whatever was there before has to
            // remain at its tier or above.
            for (const auto& [part, tier] : before)
                ASSERT_TRUE(after.contains(part) && after.at(part) >= tier) << part;
        }
    }
    // Works in both directions: over the 60 runs every lootable effect must have been picked at
    // least once, and no other effect at all.
    for (const auto effect : pool)
        EXPECT_EQ(picked.contains(effect->Path()), effect->Lootable()) << effect->Path();
}

TEST_F(Upgrades, EveryEnchantmentShowsOnWhatItsWeaponHits)
{
    for (const auto effect : Library().Datas()) {
        // The addon icon is what marks an effect as an enchantment here.
        if (!effect->GetAddonIcon())
            continue;
        SCOPED_TRACE(effect->Path());
        StartNewRun();
        for (const auto* weapon : {"Weapons/Crossbow1", "Weapons/Grenade1"}) {
            // Some enchantments need a weapon that the player does not carry yet, so one is picked
            // only while the effect is still refused.
            if (!Receiver().CanReceive(effect))
                Pick(weapon);
        }
        Receiver().Receive(effect);

        // A throw with no charge lands just ahead.
        Pawn& target = Dummy({0, 2}, 1000);
        // Stands level with the target but well to the side of the shot, so harm to it has to come
        // from a ricochet or a blast.
        Pawn& neighbour = Dummy({2.8f, 2}, 1000);
        bool isAfflicted = false;
        target.GetEffectHandler().Added.Add(&target, [&] { isAfflicted = true; });
        Wielder().GetWeapon()->Shoot({0, 1});
        RunSeconds(1);
        // Enchantments show in different ways, and one is enough: an effect added to the target,
        // damage to the neighbour, or a shove that carries the target from 2 to beyond 3.
        EXPECT_TRUE(isAfflicted || !neighbour.FullHealth() || target.WorldPosition().z > 3);
        Destroy(target.GetSceneObject());
        Destroy(neighbour.GetSceneObject());
        // The next effect puts its dummies in the same places, so these have to be gone first.
        RunFrames();
    }
}

TEST_F(Upgrades, ListOnlyTheStatsThatRise)
{
    using Change = EffectData::StatChange;
    const auto names = [](std::string_view path) {
        std::vector<std::string_view> stats;
        for (const Change& change : Upgrade(path)->TryGetStatChange())
            stats.push_back(change.Name);
        return stats;
    };
    // A first tier has nothing below it to rise from, so its list is empty.
    EXPECT_THAT(names("Elements/Fire1"), IsEmpty());
    EXPECT_THAT(names("Elements/Fire2"), ElementsAre("Duration", "Damage"));
    EXPECT_THAT(names("Elements/Poison2"), ElementsAre("Damage"));
    EXPECT_THAT(names("Elements/Frost3"), ElementsAre("Duration", "Slow"));
    EXPECT_THAT(names("Elements/Shock2"), ElementsAre("Duration"));
    EXPECT_THAT(names("Bullets/Knockback2"), ElementsAre("Force"));
    EXPECT_THAT(names("Weapons/Pistol2"), testing::Contains("Damage"));

    // A card draws an arrow up beside each, whatever its sign.
    for (const auto effect : Library().Datas()) {
        for (const Change& change : effect->TryGetStatChange())
            EXPECT_GT(change.Value, 0) << effect->Path() << " " << change.Name;
    }
}

TEST_F(Upgrades, DescribeThemselves)
{
    // The first text follows directly after "type":, so it begins with the kind and may go on with
    // further members. Members left out take their defaults, such as the 5 seconds. The intensity
    // of a slow is the share of speed that is kept, so 0.7 reads as 30%.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("DamageOverTimeEffect", "Intensity": 2, "DamageType": "FIRE", "DelayBetweenTick": 0.25)",
         "{Deal] [2] FIRE Damage every [0.25] Seconds for [5] Seconds"},
        {R"("HealOverTimeEffect")", " {Heal] you for [1] every <b><color=#FFEB04><size=18>1 Seconds]"},
        {R"("HealEffect")", " {Heal] you for [1]"},
        {R"("FullHealEffect")", "<b><color=#00FF00>Heal</color></b> you to full health"},
        {R"("HealthEffect")", " {Increase] max Health by [1]"},
        {R"("SlowEffect", "Intensity": 0.7)", "Bullets {Slow] your targets by [30%] for [5] Seconds"},
        {R"("StunEffect")", "Bullet {Stun] your targets for [5] Seconds"},
        {R"("ExplodeOnDeath")", "{Explode] on Death Dealing [1]"},
        {R"("ExperienceEffect")", "{Get] [1] Experience"},
        {R"("CurrencyEffect", "Currency": "Vault/Coins")", R"({Get] [1] <sprite name=Coin>)"},
        {R"("PushEffect")", "Your bullets {Push] your targets for [1] meters"},
        {R"("RicochetEffect", "Count": 2)",
         "Your bullets damages <b><color=#FFEB04>2</color></b> nearby targets for <b><color=#FF0000>50%</color></b>"},
        {R"("WeaponBulletEffect", "Effect": {"type": "OnHitEffect", "EffectData": {"type": "PierceEffect"}})",
         "Bullets {Go Through] your targets"},
        {R"("WeaponMagazineEffect")", "{Add] [1] Ammo(s) to your weapons"},
        {R"("WeaponMultipleShotEffect")", "Everytime you {Shoot], {Fire] [1] Extra Bullet"},
        {R"("WeaponMultipleShotEffect", "Intensity": 2)", "Everytime you {Shoot], {Fire] [2] Extra Bullets"},
        {R"("WeaponQuickReloadEffect")", "<b><color=#FFEB04>Tap</color></b> at the right time to reload instantly"},
        {R"("WeaponReloadEffect")", " {Reload] all your weapons"},
        {R"("WeaponEnchantEffect", "Weapon": "Weapons/Pistol1", "Effect": "Effects/Elements/Fire1")",
         "{Enchant] <b><color=#FFEB04>Pistol</color></b> with Fire"},
        {R"("WeaponEquipEffect", "Weapon": "Weapons/Blade1")", "{Equip] <b><color=#FFEB04>Blade</color></b>"},
        {R"("WeaponEquipEffect", "Tier": 1, "Weapon": "Weapons/Blade2", "Effects": [{"type": "WeaponMagazineEffect"}])",
         "{Upgrade] <b><color=#FFEB04>Blade</color></b>\n{Add] [1] Ammo(s) to your weapons"},
    };
    for (const auto& [members, text] : cases)
        EXPECT_EQ(Abridged(Define(fmt::format(R"("type": {})", members))->Print()), text);
}

TEST_F(Upgrades, ThatCarryNothingAreContentErrors)
{
    // These kinds only carry something else, a weapon or another effect. Without it the definition
    // has to fail while it loads, before a player could ever pick it.
    for (const auto* kind : {"OnHitEffect", "WeaponBulletEffect", "WeaponEnchantEffect", "WeaponEquipEffect"})
        EXPECT_THROW(Define(fmt::format(R"("type": "{}")", kind)), ContentError) << kind;
}

// What an intensity means depends on the kind: a count of rounds or echoes, metres, a share of the speed, a payment.
TEST_F(Upgrades, AnIntensityBeyondWhatItsKindMeansIsAContentError)
{
    struct Case {
        const char* members;
        double highest;
    };
    for (const auto& [members, highest] : {
             Case{R"("WeaponMagazineEffect")", 100},
             {R"("WeaponMultipleShotEffect")", 10},
             {R"("PushEffect")", 10},
             {R"("SlowEffect")", 1},
             {R"("HealthEffect", "Multiplier": true)", 100},
             {R"("HealthEffect")", 1e6},
             {R"("CurrencyEffect", "Currency": "Vault/Coins")", 1e6},
         }) {
        const auto define = [&](double intensity) {
            return Define(fmt::format(R"("type": {}, "Intensity": {})", members, intensity));
        };
        // The limit itself is allowed: a push takes 10 but neither 15 nor -1. For health the limit
        // also depends on the multiplier flag, 100 with it and a million without. Floats hold all
        // these limits exactly, so equality is fit for the check.
        EXPECT_EQ(define(highest)->Intensity(), highest) << members;
        EXPECT_THROW(define(highest * 1.5), ContentError) << members;
        EXPECT_THROW(define(-1), ContentError) << members;
    }
}
