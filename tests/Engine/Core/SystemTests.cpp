/*
 * Checks files, preferences, time, random numbers, rotations and damping against exact results.
 * The file tests work in a scratch folder, and the preference tests write a file there first and
 * then point the persistent data path at it, which decides what Preferences reads and where it
 * saves. The other tests need no files and stand on their own.
 */
#include "support/Test.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/System/Preferences.h"

#include <set>

namespace {

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileWholeAndNothingElse)
{
    const auto path = ScratchFolder() / "Saves/hero.save";
    Files::Write(path, "old");

    {
        // The disk is full only within this block, so the checks after it have room again.
        const FullDisk full;
        EXPECT_THROW(Files::Write(path, "much more than fits"), FileError);
        EXPECT_THROW(Files::Append(path, "much more than fits"), FileError);
    }

    EXPECT_EQ(Files::Read(path), "old");
    // One entry in the folder means that the failed writes left no partial file beside the old
    // one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
    EXPECT_THROW(Files::Read(path.parent_path()), FileError);
}

TEST(Preferences, ADamagedFileCountsAsEmptyAndNewValuesOutlastIt)
{
    int run = 0;
    // The texts are empty, cut off inside a string, of a value that is a number, of an array
    // instead of an object, and nested 100,000 deep, which would exhaust the stack of a parser
    // that recurses without a limit.
    for (const std::string& damaged : {std::string(), std::string(R"({"Key":"va)"), std::string(R"({"Key":3})"),
                                       std::string("[1]"), std::string(100'000, '[')}) {
        const auto folder = ScratchFolder() / std::to_string(++run);
        Files::Write(folder / "preferences.json", damaged);
        Application::SetPersistentDataPath(folder);
        EXPECT_EQ(Preferences::GetString("Key", "none"), "none");
        Preferences::SetString("Key", "value");

        // Moving to another folder and back shows that the value belongs to its folder and was
        // saved there.
        Application::SetPersistentDataPath(ScratchFolder());
        EXPECT_FALSE(Preferences::HasKey("Key"));
        Application::SetPersistentDataPath(folder);
        EXPECT_EQ(Preferences::GetString("Key"), "value");
        EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), damaged);
    }
}

TEST(Preferences, AValueThatIsNoTextCostsItselfAloneAndTheFileIsCopiedAside)
{
    const auto folder = ScratchFolder() / "edited";
    // Of the three values only "k" is text. The number and the null are dropped, and the copy set
    // aside keeps them as they were written.
    const std::string edited = R"({"AppVersion": 1, "MachineKey": "k", "Sound": null})";
    Files::Write(folder / "preferences.json", edited);
    Application::SetPersistentDataPath(folder);

    EXPECT_EQ(Preferences::GetString("MachineKey"), "k");
    EXPECT_FALSE(Preferences::HasKey("AppVersion"));
    Preferences::SetString("AppVersion", "0.2.0");

    EXPECT_EQ(Files::Read(folder / "preferences.json"), R"({"AppVersion":"0.2.0","MachineKey":"k"})");
    EXPECT_EQ(Files::Read(folder / "preferences.json.damaged"), edited);
}

TEST(Time, AStallCountsAsOneCappedFrameAndTheScaleSparesUnscaledTime)
{
    Time::SetScale(0.5f);
    // One frame of 30 seconds is cut to MaxDelta, and the scale of a half then applies to the
    // capped value.
    RunFrames(1, 30);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), Time::MaxDelta);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::MaxDelta / 2);
}

TEST(Random, ASeedRepeatsItsDrawsAndWholeNumbersExcludeTheUpperEnd)
{
    const auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<int> draws(100);
        // The possible results are -1, 0 and 1, since 2 is excluded. A hundred draws make it all
        // but certain that each turns up.
        std::ranges::generate(draws, [] { return Random::Range(-1, 2); });
        return draws;
    };
    const std::vector<int> draws = draw(7);
    EXPECT_EQ(draw(7), draws);
    EXPECT_NE(draw(8), draws);
    EXPECT_EQ(std::set(draws.begin(), draws.end()), (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Rotation, YawTurnsClockwiseFromAboveAndEulerAnglesComeBack)
{
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    // Pitch is applied before yaw: 90 degrees of pitch tips up to forward, and 90 of yaw then
    // turns forward to right.
    EXPECT_THAT(FromEuler({90, 90, 0}) * Axis::Up, IsNear(Axis::Right));
    EXPECT_THAT(LookRotation({1, -1, 0}), IsNear(FromEuler({45, 90, 0})));
    // Looking straight up leaves no sideways direction to be had from the usual up vector, so it
    // is a case of its own.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    EXPECT_FLOAT_EQ(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90);
    // At a pitch of 90, yaw and roll turn about the same line and cannot be told apart. The last
    // case expects the whole turn back as yaw, with no roll.
    for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 30), Vec3(300, 20, 350), Vec3(90, 40, 0)})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.01f));
}

TEST(SmoothDamp, ArrivesWithoutPassingItsTarget)
{
    float value = 0;
    // At this speed a single frame of a sixtieth of a second would carry the value to 1.33, past
    // the target of 1, unless the damping held it.
    float velocity = 80;
    for (int i = 0; i < 60; ++i) {
        value = Math::SmoothDamp(value, 1, velocity, 0.1f, FrameTime);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4f);
}

} // namespace
