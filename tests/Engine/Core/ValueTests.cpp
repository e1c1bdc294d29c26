/*
 * Checks how values are turned into text and back, and how curves, gradients and noise are
 * evaluated. Most tests are tables of an input and its expected result, so a new rule is usually
 * one more row. Curve and Gradient are filled through Json::Overwrite, in the short forms that
 * content uses, before they are evaluated.
 */
#include "support/Test.h"

#include "Engine/Core/Math/Curve.h"
#include "Engine/Core/Math/Gradient.h"
#include "Engine/Core/Math/Noise.h"
#include "Engine/Core/System/DateTime.h"
#include "Engine/Core/Text/Format.h"
#include "Engine/Reflection/Json.h"

namespace {

TEST(Format, WritesNumbersAsThePlayerReadsThem)
{
    struct Case {
        float number;
        const char* pattern;
        const char* text;
    };
    // Without a pattern, seven significant digits are written, which hides that 0.3f * 100 lies
    // slightly above 30. Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3, and 9.96
    // carries over to 10.0. A # drops a zero that is not needed, even the one before the point,
    // while a 0 keeps it.
    const Case cases[] = {
        {0.1f, "", "0.1"},     {1.0f / 3, "", "0.3333333"}, {0.3f * 100, "", "30"}, {1234567, "", "1234567"},
        {2.5f, "F0", "3"},     {-2.5f, "F0", "-3"},         {9.96f, "0.0", "10.0"}, {12, "0000", "0012"},
        {1.5f, "#.##", "1.5"}, {0.25f, "#.##", ".25"},      {3, "#.##", "3"},       {0, "0.00", "0.00"},
    };
    for (const auto& [number, pattern, text] : cases)
        EXPECT_EQ(Format::Number(number, pattern), text);
}

TEST(Format, FillsPlaceholdersAndRefusesAMalformedFormat)
{
    // Doubled braces stand for one, so {{{1}}} is a brace, argument 1 and a brace. The 00 pads 7
    // to 07.
    EXPECT_EQ(Format::Composite("{{{1}}} {0}:{2:00}", 3, "wave", 7), "{wave} 3:07");
    // With one argument only {0} exists, so {1} is out of range. The others are unclosed, not a
    // number, and a brace that closes nothing.
    for (const char* malformed : {"{1}", "{0", "{x}", "}"})
        EXPECT_THROW(Format::Composite(malformed, 1), std::invalid_argument) << malformed;
}

TEST(Parse, ReadsOnlyAWholeTextThatFits)
{
    EXPECT_EQ(Parse::Int(" -30 "), -30);
    EXPECT_EQ(Parse::Float("1,000.5"), 1000.5f);
    EXPECT_EQ(Parse::Bool("tRUE"), true);
    for (const char* text : {"", "3x", "nan", "1e999"})
        EXPECT_FALSE(Parse::Int(text) || Parse::Float(text)) << text;
    // Three thousand million is above the 2,147,483,647 that an int can hold.
    EXPECT_FALSE(Parse::Int("3000000000"));
}

TEST(DateTime, ComesBackFromItsTextAndKnowsTheCalendar)
{
    const DateTime date(2024, 2, 28, 23, 5, 9);
    EXPECT_EQ(DateTime::TryParse(date.ToString()), date);
    // 2024 is a leap year, so an hour after 23:05 on 28 February is the 29th.
    EXPECT_EQ((date + std::chrono::hours(1)).ToString("_yyyy-MM-dd"), "_2024-02-29");
    for (const char* text : {"", "02/30/2024 00:00:00", "01/01/2024 25:00:00", "01/01/99999999999", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(Curve, FollowsTheKeysThatContentGivesItAndHoldsItsEnds)
{
    struct Case {
        const char* json;
        float time;
        float value;
    };
    // A lone number is constant, and keys are joined by straight lines: halfway from 4 to 0 is 2.
    // The easing is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125. Before the first key and after
    // the last, the end values hold.
    const Case cases[] = {
        {"3", 0.7f, 3},
        {R"("easeInOut")", 0.25f, 0.15625f},
        {"[[0, 0], [1, 4], [3, 0]]", 2, 2},
        {"[[0, 1], [1, 4]]", -1, 1},
        {"[[0, 1], [1, 4]]", 9, 4},
    };
    for (const auto& [json, time, value] : cases) {
        Curve curve;
        Json::Overwrite(curve, json);
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-5f) << json;
    }

    Gradient gradient;
    // Three colours lie evenly at 0, 0.5 and 1, so 0.25 is midway between red and blue.
    Json::Overwrite(gradient, R"(["#FF0000", "#0000FF", "#0000FF00"])");
    EXPECT_THAT(gradient.Evaluate(0.25f), IsNear(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(gradient.Evaluate(2), IsNear(Color::Blue.WithAlpha(0)));
}

TEST(Noise, IsSmoothAndVariedWithinZeroAndOne)
{
    std::vector<float> values;
    // The slanted path crosses the noise in both directions and through negative coordinates.
    for (float x = -20; x < 20; x += 0.01f) {
        values.push_back(Noise::Perlin(x, 0.37f * x));
        ASSERT_NEAR(values.back(), Noise::Perlin(x + 0.01f, 0.37f * x), 0.03f);
    }
    const auto [lowest, highest] = std::ranges::minmax(values);
    EXPECT_TRUE(lowest >= 0 && lowest < 0.35f && highest > 0.65f && highest <= 1) << lowest << " to " << highest;
}

} // namespace
