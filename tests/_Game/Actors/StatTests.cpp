/*
 * Checks the numbers, flags and counting switches that modifiers act on. A stat's value is its
 * base plus the adders, times the multipliers, each modifier filed under the name of its source.
 * The tests record what the change events report, so they pin the order and number of
 * notifications as well as the values.
 */
#include "_Game/Actors/Stats/Stat.h"

#include "_Game/Actors/Stats/Status.h"
#include "support/Test.h"

namespace {

TEST(Stat, EachSourceTakesOffExactlyWhatItPutOn)
{
    FloatStat stat(10);
    std::vector<float> values;
    stat.Changed.Add(&Owner::Process(), [&](float value) { values.push_back(value); });

    stat.AddMultiplier("combo", 1.5f);
    stat.AddAdder("rank", 2);
    stat.AddMultiplier("combo", 0.5f);
    // Without the flag a source's multiplier is replaced, with it the two are summed: (10 + 2) *
    // (0.5 + 1.5) = 24.
    stat.AddMultiplier("combo", 1.5f, true);
    stat.RemoveMultiplier("combo");
    // Removing an unknown source raises no event, so these two calls add nothing to the values.
    stat.RemoveMultiplier("absent");
    stat.RemoveAdder("absent");
    // Taking off an amount keeps the source's entry, even at nothing left.
    stat.RemoveAdder("rank", 2);
    EXPECT_TRUE(stat.HaveAdder("rank"));
    stat.Reset();
    EXPECT_FALSE(stat.HaveAdder("rank"));
    EXPECT_THAT(values, testing::ElementsAre(15, 18, 6, 24, 12, 10, 10));
}

TEST(Stat, AWholeNumberRoundsHalvesToEven)
{
    for (const auto& [base, halved] : {std::pair{3, 2}, {5, 2}, {7, 4}, {-5, -2}}) {
        IntStat stat(base);
        stat.AddMultiplier("half", 0.5f);
        EXPECT_EQ(stat.Value(), halved);
    }
}

struct StatHolder final : Component {
    static void Describe(TypeBuilder<StatHolder>& type)
    {
        type.Field("Health", &StatHolder::Health);
        type.Field("Speed", &StatHolder::Speed);
        type.Field("Quick", &StatHolder::Quick);
    }

    IntStat Health{10};
    FloatStat Speed{1};
    BoolStat Quick;
};

REGISTER_TYPE(StatHolder);

TEST(Stat, IsWrittenInContentAndCloned)
{
    // A stat is written as a bare base value or as an object with its modifiers; the copy's speed
    // is 2 * 3.
    const auto original = Spawn(R"({"components": {"StatHolder":
        {"Health": 25, "Speed": {"_baseValue": 2, "_multipliers": {"haste": 3}}, "Quick": true}}})");
    const auto copy = Instantiate(original)->GetComponent<StatHolder>();
    EXPECT_EQ(copy->Health.Value(), 25);
    EXPECT_EQ(copy->Speed.Value(), 6);
    EXPECT_TRUE(copy->Quick.Value());
}

TEST(Status, ACountingOneChangesOnlyWhenItsBalanceCrossesZero)
{
    Status status(false, true);
    std::string events;
    status.Activated.Add(&Owner::Process(), [&] { events += '+'; });
    status.Deactivated.Add(&Owner::Process(), [&] { events += '-'; });
    for (const char step : std::string_view("++---++")) {
        // A call that changes nothing returns false and is noted as a dot. The balance runs 1, 2,
        // 1, 0, -1, 0, 1, so the sixth step only makes up for the surplus deactivation.
        if (!(step == '+' ? status.Activate() : status.Deactivate()))
            events += '.';
    }
    EXPECT_EQ(events, "+..-..+");
}

} // namespace
