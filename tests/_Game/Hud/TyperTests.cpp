/*
 * Follows a typer frame by frame through the text on its label, and logs its events as letters, B
 * for Began and E for Ended, so that their order can be compared as one string.
 */
#include "Engine/UI/Text/Text.h"
#include "_Game/Hud/Text/TMPHelper.h"
#include "_Game/Hud/Text/Typer.h"
#include "support/Test.h"

namespace {

struct Typing : testing::Test {
    Typing()
    {
        typer->Began.Add(typer.Get(), [this] { events += "B"; });
        typer->Ended.Add(typer.Get(), [this] { events += "E"; });
    }

    const std::string& Shown() const { return typer->GetComponent<Text>()->GetText(); }

    Ref<Typer> typer =
        Spawn(R"({"components": {"RectTransform": {}, "Text": {}, "Typer": {}}})")->GetComponent<Typer>();
    std::string events;
};

TEST_F(Typing, ShowsAWholeCharacterEachFrameAndTagsAtOnce)
{
    // The "é" takes two bytes and must never be split. The tag at the end is not closed, and none
    // of it is shown.
    typer->Write("é" + TMPHelper::Color(TMPHelper::Size("c", 32), Color::Red) + "<never");
    EXPECT_EQ(Shown(), "é");
    RunFrames();
    EXPECT_EQ(Shown(), "é<color=#FF0000><size=32>c");
    EXPECT_TRUE(typer->Writing());
    RunFrames();
    EXPECT_EQ(Shown(), "é<color=#FF0000><size=32>c</size></color>");
    EXPECT_EQ(events, "BE");
}

TEST_F(Typing, ANewWriteEndsTheOneBefore)
{
    typer->Write("first");
    typer->Write("second");
    typer->Write("third", true);
    RunFrames(3);
    EXPECT_EQ(Shown(), "third");
    // Each new write first ends the one before. The instant one then adds only an E, with no B.
    EXPECT_EQ(events, "BEBEE");
}

// Whoever waits for the end of a line must not wait for ever on a typer that has no label to write into.
TEST(Typer, WithNoLabelAWriteEndsAsItIsAskedFor)
{
    const auto typer = Spawn(R"({"components": {"RectTransform": {}, "Typer": {}}})")->GetComponent<Typer>();
    int ends = 0;
    typer->Ended.Add(typer.Get(), [&] { ++ends; });
    typer->Write("hello");
    EXPECT_FALSE(typer->Writing());
    typer->Clear();
    // One end comes from the write and one from Clear, even with nothing being written.
    EXPECT_EQ(ends, 2);
}

} // namespace
