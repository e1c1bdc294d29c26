// The shaders are checked with no graphics device, as playtest has none: every program of the game's own content
// compiles, and a modder's faulty file is refused with its name, the line and the compiler's reason.

#include "BuildInfo.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/Shaders/ShaderCheck.h"
#include "Engine/Graphics/Shaders/ShaderSource.h"
#include "support/Test.h"

namespace {

std::string Fixture(std::string_view name)
{
    return Files::Read(std::filesystem::path(BuildInfo::SourceFolder) / "tests/content/Damaged" / name);
}

/// A file that includes another, line after line.
std::string Includes(std::string_view file, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += fmt::format("#include \"{}\"\n", file);
    return text;
}

TEST(ShaderCheck, PassesEveryProgramOfTheGamesOwnContent)
{
    EXPECT_EQ(ShaderPrograms::All().size(), 3 + ShaderPrograms::BonesPerVertexKinds.size() * (1 + 1 + 8));
    EXPECT_NO_THROW(ShaderCheck::CheckAll());
}

TEST(ShaderCheck, RefusesAFaultyFileWithItsNameItsLineAndWhy)
{
    struct Case {
        std::string file;
        std::string text;
        std::string reason;
    };
    const std::string pose = Files::Read(Resources::FindFile("Shaders/Pose.glsl"));
    const std::string frame = Files::Read(Resources::FindFile("Shaders/Frame.glsl"));
    // A fan: each file includes the next a thousand times, which would come to a billion includes.
    WriteContent("Shaders/Fan1.glsl", Includes("Fan2.glsl", 1000));
    WriteContent("Shaders/Fan2.glsl", Includes("Fan3.glsl", 1000));
    WriteContent("Shaders/Fan3.glsl", "// the last of the fan\n");
    WriteContent("Shaders/Quarter.glsl", "// " + std::string(ShaderSource::LongestText / 4, '-') + "\n");
    // Drawable.frag is checked first, so the rows that break it come after those that break a mesh's shaders.
    for (const auto& [file, text, reason] : {
             // Named as the file that includes it is, since that is the one being compiled.
             Case{"Pose.glsl", pose + "\nvec4 Broken() { return vec3(0); }\n",
                  "Shaders/Shadow.vert does not compile: Shaders/Pose.glsl:"},
             Case{"Pose.glsl", "#include \"Pose.glsl\"\n", "Shaders/Pose.glsl includes itself"},
             // Shadow.vert takes in Frame.glsl, then Pose.glsl, so the rows that break Frame.glsl come after it.
             Case{"Frame.glsl", Includes("Fan1.glsl", 1000),
                  "Shaders/Shadow.vert takes in more than 100 files by #include, the most that one shader may: "
                  "Shaders/Fan2.glsl:98, included from Shaders/Fan1.glsl:1, included from Shaders/Frame.glsl:1, "
                  "included from Shaders/Shadow.vert:3"},
             // With Frame.glsl and Pose.glsl, one more than the most.
             Case{"Frame.glsl", frame + Includes("Fan3.glsl", ShaderSource::MostIncludes - 1),
                  "Shaders/Shadow.vert takes in more than 100 files by #include"},
             Case{"Frame.glsl", Includes("Quarter.glsl", 4),
                  "Shaders/Shadow.vert comes to more than 131072 bytes with what it includes, the most that one "
                  "shader may: Shaders/Quarter.glsl, included from Shaders/Frame.glsl:4, included from "
                  "Shaders/Shadow.vert:3"},
             Case{"Drawable.frag", Fixture("MissingSemicolon.frag"),
                  "Shaders/Drawable.frag does not compile: Shaders/Drawable.frag:28: '' :  syntax error, unexpected "
                  "RIGHT_BRACE"},
             // Only the variant for text reads it.
             Case{"Drawable.frag", Fixture("UndeclaredInOneVariant.frag"),
                  "Shaders/Drawable.frag does not compile: Shaders/Drawable.frag:25: 'vEdge' : undeclared identifier"},
             Case{"Drawable.frag", Fixture("RawByteInCode.frag"), "Shaders/Drawable.frag does not compile: "},
             Case{"Drawable.frag", "void main() {", "Shaders/Drawable.frag does not compile: "},
         }) {
        SCOPED_TRACE(text.substr(0, 80));
        WriteContent("Shaders/" + file, text);
        EXPECT_THAT([] { ShaderCheck::CheckAll(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(reason)));
    }
}

TEST(ShaderCheck, PassesOverAByteOrderMarkAndAFileInLatin1)
{
    for (const std::string& text :
         {"\xef\xbb\xbf" + Fixture("../../../content/Shaders/Drawable.frag"), Fixture("Latin1Comment.frag")}) {
        WriteContent("Shaders/Drawable.frag", text);
        EXPECT_NO_THROW(ShaderCheck::CheckAll());
    }
}

TEST(ShaderCheck, PassesAFileIncludedAgainAndAgainUpToTheMost)
{
    const std::string frame = Files::Read(Resources::FindFile("Shaders/Frame.glsl"));
    WriteContent("Shaders/Note.glsl", "// included again and again\n");
    // With Frame.glsl and Pose.glsl, the most that a vertex shader may take in.
    WriteContent("Shaders/Frame.glsl", frame + Includes("Note.glsl", ShaderSource::MostIncludes - 2));
    EXPECT_NO_THROW(ShaderCheck::CheckAll());
}

} // namespace
