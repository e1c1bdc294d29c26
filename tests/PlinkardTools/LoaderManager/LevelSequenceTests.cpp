/*
 * Checks which level a sequence gives for an index, and that data which would leave some index
 * without one is refused on reading. MakeSequence() writes the levels and a sequence as content
 * and reads the sequence back; Play() joins the names of the levels at successive indices, so a
 * whole course is compared as one string. One type of sequence repeats a list from a chosen index,
 * the other is built of loops and steps whose levels are shuffled.
 */
#include "PlinkardTools/LoaderManager/SceneData.h"
#include "PlinkardTools/LoaderManager/Sequence/LevelSequence.h"
#include "support/Test.h"

#include <algorithm>
#include <set>

using namespace PlinkardTools::LoaderManager;
using Sequence::LevelSequence;

namespace {

/// Its levels are the scenes "a" to "d" and the template "e".
Ref<LevelSequence> MakeSequence(std::string_view type, std::string_view fields)
{
    WriteContent("Level.template.json", R"({"components": {"TemplateContent": {}}})");
    for (const std::string name : {"a", "b", "c", "d"})
        WriteContent(name + ".asset.json", R"({"type": "SceneData"})");
    WriteContent("e.asset.json", R"({"type": "TemplateData", "_templateRef": "Level"})");
    // Gives each sequence an asset name of its own, so a test can make several with different
    // fields.
    static int made = 0;
    const std::string name = fmt::format("Sequence{}", made++);
    WriteContent(name + ".asset.json", fmt::format(R"({{"type": "{}", {}}})", type, fields));
    return Resources::Require<LevelSequence>(name);
}

std::string Play(Ref<LevelSequence> sequence, int from, int count)
{
    std::string names;
    for (int index = from; index < from + count; ++index)
        names += sequence->GetLevel(index)->Name();
    return names;
}

TEST(LevelSequence, ALoopRepeatsFromItsResetIndex)
{
    const auto loop = MakeSequence("LevelSequenceByLoop", R"("_levelsData": ["a","b","c","d","e"], "_resetIndex": 2)");
    // Indices 0 to 4 give the whole list. From 5 on the three levels that start at index 2 repeat,
    // so 5 gives c, 7 gives e and 8 gives c again.
    EXPECT_EQ(Play(loop, 0, 12), "abcdecdecdec");
    // e is a TemplateData, so four of the five levels match the type.
    EXPECT_EQ(loop->GetLevelsData<SceneData>().size(), 4u);
    EXPECT_THROW(loop->GetLevel(-1), std::out_of_range);
}

TEST(LevelSequence, EachRunOfAStepIsAnArrangementThatBeginsWithItsFirstLevel)
{
    // The seed is 7 below the highest int, so adding a run number to it as an int would overflow
    // within the 20 runs.
    const auto fields = R"("_seed": 2147483640, "_loops": [{"m_steps": [{"m_levels": ["a","b","c","d"]}]}])";
    const auto shuffle = MakeSequence("LevelSequenceByLoopAndStep", fields);
    std::set<std::string> arrangements;
    for (int run = 0; run < 20; ++run) {
        // A run is as long as the step: run 3 covers the indices 12 to 15.
        const std::string names = Play(shuffle, run * 4, 4);
        EXPECT_EQ(names.front(), 'a');
        EXPECT_TRUE(std::ranges::is_permutation(names, std::string("abcd"))) << names;
        arrangements.insert(names);
    }
    // With a fixed in front, the other three levels allow six arrangements; seeing more than two
    // shows that the order really varies.
    EXPECT_GT(arrangements.size(), 2u);
    // A second sequence from the same fields gives the same 80 levels, although the first has been
    // asked before, so the order does not depend on earlier calls.
    EXPECT_EQ(Play(MakeSequence("LevelSequenceByLoopAndStep", fields), 0, 80), Play(shuffle, 0, 80));
}

TEST(LevelSequence, LoopsTakeOverAtTheirIndexAndTheFirstServesThoseBelowIt)
{
    const auto loops = MakeSequence("LevelSequenceByLoopAndStep", R"("_loops": [
        {"m_levelMin": 3, "m_steps": [{"m_levels": ["a"]}, {"m_levels": ["b"]}]},
        {"m_levelMin": 4, "m_steps": [{"m_levels": ["c"]}, {"m_levels": ["d"]}, {"m_levels": ["e"]}]}])");
    // The second loop begins at index 4 with c. The first begins at 3 with a and is continued
    // backwards below that: its two steps alternate, so 2 gives b, 1 gives a and 0 gives b.
    EXPECT_EQ(Play(loops, 0, 8), "babacdec");
    // Without loops the default level answers whatever the index.
    EXPECT_EQ(Play(MakeSequence("LevelSequenceByLoopAndStep", R"("_defaultlevel": "d")"), 5, 2), "dd");
}

// Each would answer no level at some index, and the game would wait for it behind its loading screen.
TEST(LevelSequence, OneThatHasNoLevelForSomeIndexIsRefusedWhereItIsRead)
{
    struct Case {
        const char* type;
        const char* fields;
        const char* why;
    };
    // A _resetIndex of 2 is just past the last of two levels, so nothing would be left to repeat
    // once the list has been played.
    for (const auto& [type, fields, why] : {
             Case{"LevelSequenceByLoop", R"("_levelsData": [])", "_levelsData must not be empty"},
             {"LevelSequenceByLoop", R"("_levelsData": ["a", "b"], "_resetIndex": 2)",
              "_resetIndex is 2, but _levelsData holds only 2"},
             {"LevelSequenceByLoopAndStep", R"("_loops": [])", "_defaultlevel must be set when there are no _loops"},
             {"LevelSequenceByLoopAndStep", R"("_loops": [{"m_levelMin": 5}])", "m_steps must not be empty"},
             {"LevelSequenceByLoopAndStep", R"("_loops": [{"m_steps": [{}]}])", "m_levels must not be empty"},
         }) {
        try {
            MakeSequence(type, fields);
            ADD_FAILURE() << fields << " was read";
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(why));
        }
    }
}

} // namespace
