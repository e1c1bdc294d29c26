/*
 * Pins down the order in which an effect handler applies, ticks, ends and reports its effects. A
 * target that owns a handler writes a line for each call on an effect and for each event it
 * listens to, so one list shows how the two interleave. Reading that list also empties it, so a
 * check sees only what happened since the last read.
 */
#include "_Game/Weapons/Effects/EffectHandler.h"
#include "_Game/Weapons/Effects/EffectKind.h"
#include "support/Test.h"

#include "Engine/Reflection/Json.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A target that writes down what is done to it.
struct Diary : Owner {
    Diary()
    {
        Effects.Added.Add(this, [this](EffectBase& effect) { Note("added", effect); });
        Effects.Removed.Add(this, [this](EffectBase& effect) { Note("removed", effect); });
        Effects.Expired.Add(this, [this](EffectBase& effect) { Note("expired", effect); });
        Effects.Cleared.Add(this, [this] { Lines.push_back("cleared"); });
    }

    void Note(std::string_view what, const EffectBase& effect)
    {
        Lines.push_back(fmt::format("{} {}{}", what, effect.Name(), effect.Tier()));
    }

    std::vector<std::string> Read() { return std::exchange(Lines, {}); }
    bool Add(Ref<EffectData> effect) { return Effects.Add(*this, effect); }

    void Update(float seconds)
    {
        // The frame comes first because it moves the clock on; the handler then ages its effects
        // by that step.
        RunFrames(1, seconds);
        Effects.Update();
    }

    EffectHandler<Diary> Effects;
    std::vector<std::string> Lines;
};

class Entry final : public EffectKind<Diary> {
    struct Instance final : EffectInstance<Entry, Diary> {
        using EffectInstance::EffectInstance;

        // Accepts every time, so what the handler does next depends on the effect's name, tier and
        // flag alone.
        bool TryApply(Diary& diary) override
        {
            diary.Note("apply", *this);
            return true;
        }
        void Tick(Diary& diary, float) override { diary.Note("tick", *this); }
        void UnApply(Diary& diary) override { diary.Note("undo", *this); }
    };

    std::shared_ptr<Effect<Diary>> CreateInstance(Diary& diary) override
    {
        return std::make_shared<Instance>(*this, diary);
    }
};

// The flag names the JSON member that is set to true and so picks the behaviour under test. Each
// call creates a new asset, so a refresh cannot rest on being handed the same object twice.
Ref<EffectData> Make(std::string_view name, int tier = 0, std::string_view flag = "Lootable")
{
    const auto entry = Asset::Create<Entry>();
    Json::Overwrite(
        *entry, fmt::format(R"({{"DisplayName": "{}", "Tier": {}, "Duration": 0.125, "{}": true}})", name, tier, flag));
    return entry;
}

// Half of the 0.125 seconds that Make gives. Both are powers of two, so steps add up without
// rounding and progress can be compared with equality.
constexpr float HalfLife = 0.0625f;

} // namespace

TEST(EffectHandler, RefreshesReplacesStacksOrOnlyAppliesWhatIsAdded)
{
    Diary diary;
    diary.Add(Make("A"));
    EXPECT_THAT(diary.Read(), ElementsAre("apply A0", "added A0"));

    diary.Update(HalfLife);
    diary.Read();
    EXPECT_EQ(diary.Effects.TryGet("A")->Progression(), 0.5f);
    EXPECT_TRUE(diary.Add(Make("A")));
    // Progression is the share of time left: 0.5 after half the duration, and 1 again after the
    // refresh, which neither applies the effect anew nor raises an event.
    EXPECT_EQ(diary.Effects.TryGet("A")->Progression(), 1);
    EXPECT_THAT(diary.Read(), IsEmpty());

    diary.Add(Make("A", 2));
    // The new tier is applied before the old one is undone, so an effect's UnApply must not wipe
    // out what its successor has just set.
    EXPECT_THAT(diary.Read(), ElementsAre("apply A2", "undo A0", "removed A0", "added A2"));

    EXPECT_TRUE(diary.Add(Make("C", 0, "Consumable")));
    // A consumable is applied but not held: no added line follows, and it is absent when the
    // handler is cleared below.
    EXPECT_THAT(diary.Read(), ElementsAre("apply C0"));

    diary.Add(Make("S", 0, "Stackable"));
    diary.Add(Make("S", 0, "Stackable"));
    diary.Read();
    diary.Effects.Clear();
    EXPECT_THAT(diary.Read(),
                ElementsAre("undo S0", "removed S0", "undo S0", "removed S0", "undo A2", "removed A2", "cleared"));
    EXPECT_TRUE(diary.Effects.IsEmpty());
}

TEST(EffectHandler, AgesOnTheEffectClockAndEndsTheOldestFirstAfterALastTick)
{
    Diary diary;
    diary.Add(Make("A"));
    diary.Add(Make("B"));
    diary.Add(Make("I", 0, "Infinite"));

    // At half rate a step of 0.0625 ages the effects by 0.03125. Three steps use 0.09375 of the
    // 0.125 seconds and leave 0.03125, half of HalfLife.
    qelt::Chronos::GetClock("Effect")->TimeRate = 0.5f;
    for (int i = 0; i < 3; ++i)
        diary.Update(HalfLife);
    EXPECT_EQ(diary.Effects.TryGet("A")->RemainingTime(), HalfLife / 2);

    diary.Read();
    diary.Update(HalfLife);
    // The fourth step uses up the rest. A is ticked, undone and reported in full before B gets its
    // tick.
    EXPECT_THAT(diary.Read(), ElementsAre("tick A0", "undo A0", "removed A0", "expired A0", "tick B0", "undo B0",
                                          "removed B0", "expired B0", "tick I0"));
    EXPECT_EQ(diary.Effects.TryGet("I")->Progression(), 1);
}

TEST(EffectHandler, MayBeClearedFromInsideItsOwnUpdate)
{
    Diary diary;
    diary.Add(Make("A"));
    diary.Update(HalfLife);
    diary.Add(Make("B"));
    // A runs out in the next update while B, added a step later, has half its time left. The
    // listener empties the handler in the middle of that pass, so B is undone without a tick and
    // the pass must not go on to it.
    diary.Effects.TypeExpired.Add(&diary, [&] { diary.Effects.Clear(); });

    diary.Read();
    diary.Update(HalfLife);
    EXPECT_THAT(diary.Read(),
                ElementsAre("tick A0", "undo A0", "removed A0", "expired A0", "undo B0", "removed B0", "cleared"));
}

TEST(EffectHandler, OffersOnlyTheNextRungOfALadder)
{
    Diary diary;
    const auto offered = [&] {
        std::vector<int> tiers;
        for (int tier = 0; tier < 4; ++tier) {
            if (diary.Effects.CanCreate(diary, Make("A", tier)))
                tiers.push_back(tier);
        }
        return tiers;
    };
    EXPECT_THAT(offered(), ElementsAre(0));
    diary.Add(Make("A"));
    // The held tier is not offered again, although adding it would be accepted as a refresh.
    EXPECT_THAT(offered(), ElementsAre(1));
    diary.Add(Make("A", 1));
    EXPECT_THAT(offered(), ElementsAre(2)) << "the first tier would be a step down";

    // Consumables and stackables stand outside the ladder: the first may start at tier 3, the
    // second may repeat a tier already held.
    EXPECT_TRUE(diary.Effects.CanCreate(diary, Make("C", 3, "Consumable")));
    diary.Add(Make("S", 0, "Stackable"));
    EXPECT_TRUE(diary.Effects.CanCreate(diary, Make("S", 0, "Stackable")));
}
