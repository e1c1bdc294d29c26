/*
 * Checks how described types are written to JSON and read back, and what reflection knows about
 * them. Progress stands at the centre: its Describe lists fields of many kinds, and Defaults is
 * the exact text that an untouched Progress gives. Most tests change a Progress through
 * Json::Overwrite or Json::ReadSave and write it out again, so one string comparison covers all
 * written fields. The last tests turn to enumerator names and to a description that leaves out its
 * base.
 */
#include "support/Test.h"

#include "Engine/Reflection/Json.h"

#include <fmt/ranges.h>

#include <numeric>

namespace {

// Holds a negative value, a gap at 1 and a value too large for a byte, so that finding the names
// has to cope with all three.
enum class Mood { None = -1, Calm = 0, Angry = 2, Undead = 256 };

struct Stamp {
    std::string text = "never";

    static void Describe(TypeBuilder<Stamp>& type) { type.Field("text", &Stamp::text); }
};

struct Versioned {
    int version = 0;

    static void Describe(TypeBuilder<Versioned>& type) { type.Field("version", &Versioned::version); }
};

struct Progress : Versioned {
    float experience = 0.1f;
    bool isDone = false;
    Mood mood = Mood::Angry;
    std::vector<int> levels{1, 2};
    Stamp stamp;
    // Described like the rest, yet absent from Defaults: left empty, it is not written.
    Ref<SceneObject> object;
    int cache = 0;

    static void Describe(TypeBuilder<Progress>& type)
    {
        type.Field("experience", &Progress::experience);
        // Called after the first field on purpose of order: version still comes first in the text.
        type.Base<Versioned>();
        type.Field("isDone", &Progress::isDone);
        type.Field("mood", &Progress::mood);
        type.Field("levels", &Progress::levels);
        type.Field("stamp", &Progress::stamp);
        type.Field("object", &Progress::object);
        // Transient works both ways: the field is not written, and a "cache" in the text leaves it
        // at 0.
        type.Field("cache", &Progress::cache).Transient();
    }
};

constexpr std::string_view Defaults =
    R"({"version":0,"experience":0.1,"isDone":false,"mood":2,"levels":[1,2],"stamp":{"text":"never"}})";

TEST(Json, WritesCompactlyInDeclarationOrderWithTheBaseFirst)
{
    EXPECT_EQ(Json::Write(Progress()), Defaults);
}

TEST(Json, WhateverIsWrittenCanBeReadAgain)
{
    Progress written;
    // Overwrite refuses a raw 0xFF byte, as a case further down shows, so Write has to put
    // something valid in its place for this to be read at all.
    written.stamp.text = "\"été\"\n\xFF";
    for (const float number : {1e-30f, 16777216.0f, -Math::Infinity, std::nanf("")}) {
        written.experience = number;
        Progress read;
        Json::Overwrite(read, Json::Write(written));
        // Compares texts and not values, because NaN is unequal to itself.
        EXPECT_EQ(Json::Write(read), Json::Write(written));
    }
}

TEST(Json, AnOverwriteKeepsAbsentFieldsAndIgnoresUnknownMembers)
{
    Progress progress;
    // 1e1 and 2.0 count as whole numbers, whereas 2.5 is refused below. The empty stamp keeps its
    // text.
    Json::Overwrite(progress, R"({"levels":[7,1e1,2.0],"retired":{"a":1},"cache":5,"stamp":{},"experience":3})");
    EXPECT_EQ(Json::Write(progress),
              R"({"version":0,"experience":3,"isDone":false,"mood":2,"levels":[7,10,2],"stamp":{"text":"never"}})");
    EXPECT_EQ(progress.cache, 0);
}

TEST(Json, ARefusedOverwriteSaysWhyAndChangesNoField)
{
    // The two kinds of overflow differ: 1e60 fits a double but not the float field, so the field
    // is named, while 1e999 is too large even for a double. The last text is given its length of
    // 14, since it would otherwise end at its zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {R"("levels":[3,)", "unexpected end"},
        {R"("levels":[3,"4"]})", "levels[1]: expected a whole number"},
        {R"("levels":[3,2.5]})", "levels[1]: expected a whole number"},
        {R"("levels":[3000000000]})", "levels[0]: expected a number in range"},
        {R"("levels":[-3000000000]})", "levels[0]: expected a number in range"},
        {R"("experience":1e60})", "experience: expected a number in range"},
        {R"("experience":1e999})", "overflow"},
        {R"("stamp":null})", "stamp: expected an object"},
        {R"("levels":null})", "levels: expected a list"},
        {"\"stamp\":{\"text\":\"\xFF\"}}", "UTF-8"},
        {"\"other\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "deep"},
        {std::string("\"mood\":0}\0rest", 14), "zero byte"},
    };
    for (const auto& [rest, reason] : cases) {
        Progress progress;
        // Every text starts with a valid version of 9. Were fields stored as they are read, that 9
        // would remain after the refusal and differ from Defaults.
        const std::string text = R"({"version":9,)" + rest;
        EXPECT_THAT([&] { Json::Overwrite(progress, text); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(reason)));
        EXPECT_EQ(Json::Write(progress), Defaults);
    }
}

TEST(Json, AListPastItsMostKeepsItsFirstEntriesInASaveAndIsRefusedElsewhere)
{
    // The numbers 0 to 1000, which is one entry more than a list may hold by default.
    std::vector<int> levels(MostItems::Default + 1);
    std::iota(levels.begin(), levels.end(), 0);
    const std::string text = fmt::format(R"({{"levels":[{}]}})", fmt::join(levels, ","));

    Progress saved;
    // A save gives up only the last entry and reports the loss, whereas Overwrite throws for the
    // same text and leaves the list as it was.
    const Json::Salvage salvage = Json::ReadSave(saved, text);
    EXPECT_EQ(saved.levels, std::vector(levels.begin(), levels.end() - 1));
    EXPECT_THAT(salvage.lost, testing::ElementsAre("levels: holds 1001 entries, and only the first 1000 are kept"));
    EXPECT_FALSE(salvage.IsWhole());

    Progress overwritten;
    EXPECT_THAT([&] { Json::Overwrite(overwritten, text); },
                testing::ThrowsMessage<std::invalid_argument>("levels: holds 1001 entries, and may hold at most 1000"));
    EXPECT_EQ(overwritten.levels, (std::vector{1, 2}));
}

TEST(Reflection, KnowsTheNamesOfEnumeratorsWithoutBeingTold)
{
    EXPECT_EQ(TypeOf<Mood>().enumerators.size(), 4u);
    EXPECT_EQ(EnumName(Mood::None), "None");
    EXPECT_EQ(EnumName(Mood::Undead), "Undead");
    // A value without an enumerator comes out as its number.
    EXPECT_EQ(EnumName(Mood{1}), "1");
}

// Derives from Versioned but never calls Base, so the version field would be missing from its
// description.
struct Forgetful : Versioned {
    static void Describe(TypeBuilder<Forgetful>&) {}
};

TEST(Reflection, ADescriptionThatForgetsItsBaseIsRefused)
{
    EXPECT_THROW(TypeOf<Forgetful>(), std::logic_error);
}

} // namespace
