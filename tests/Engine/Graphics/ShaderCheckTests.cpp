// The shaders are checked with no graphics device, as playtest has none: every program of the game's own content
// compiles, and a modder's faulty file is refused with its name, the line and the compiler's reason.

#include "BuildInfo.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Graphics/Shaders/ShaderCheck.h"
#include "support/Test.h"

namespace {

std::string Fixture(std::string_view name)
{
    return Files::Read(std::filesystem::path(BuildInfo::SourceFolder) / "tests/content/Damaged" / name);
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
    // Drawable.frag is checked first, so the rows that break it come after those that break a mesh's shaders.
    for (const auto& [file, text, reason] : {
             // Named as the file that includes it is, since that is the one being compiled.
             Case{"Pose.glsl", pose + "\nvec4 Broken() { return vec3(0); }\n",
                  "Shaders/Shadow.vert does not compile: Shaders/Pose.glsl:"},
             Case{"Pose.glsl", "#include \"Pose.glsl\"\n", "Shaders/Pose.glsl includes itself"},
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

} // namespace
