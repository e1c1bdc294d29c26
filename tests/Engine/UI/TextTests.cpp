/*
 * Checks text layout and drawing: rich text tags, sprites, wrapping, alignment, shrinking, the
 * visible limit and the order of painting, and lastly the loading of fonts. The fixture writes a
 * font of plain metrics, so that positions can be worked out by hand from a 100 by 100 label.
 * Place and Lines look at the laid out characters, while Draw looks at the vertices, four to a
 * quad. All three set the text on the one shared label, whose other settings stay as the test last
 * left them.
 */
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Content/Resources.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/Text/TextLayout.h"

#include "support/Test.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// Every glyph is half an em wide, every line an em tall, and the baseline a fifth of the way up.
void WriteFont(const std::string& path)
{
    // The space has an advance but no rectangle. Sizes are in units of a 10 unit em, so at font
    // size 20 an advance of 5 becomes 10, and the kerning of A before V takes off 2.
    std::string glyphs = R"({"code": 32, "advance": 5})";
    for (int code = '!'; code <= '~'; ++code)
        glyphs += fmt::format(R"(, {{"code": {}, "rect": [0, 0, 5, 8], "advance": 5}})", code);
    WriteContent(path + ".png", Image(8, 8).Encode(ImageFormat::Png));
    WriteContent(path + ".font.json", R"({"size": 10, "spread": 2, "ascent": 8, "descent": 2, "lineHeight": 10,
        "kerning": [{"left": 65, "right": 86, "amount": -1}], "glyphs": [)" +
                                          glyphs + "]}");
}

/// A label of 100 by 100 with its bottom left at the origin, whose characters are 10 by 20 and start at its top left.
class TextTest : public testing::Test {
protected:
    void SetUp() override
    {
        WriteFont("Fonts/Block");
        label = Spawn(R"({"components": {"Text": {"font": "Fonts/Block", "fontSize": 20, "alignment": "TopLeft"}}})")
                    ->GetComponent<Text>();
        label->GetRectTransform().SetPivot({0, 0});
        label->GetRectTransform().SetSize({100, 100});
    }

    std::span<const PlacedCharacter> Place(std::string_view text)
    {
        // The span is a view that owns nothing, so use it before the text or the layout changes
        // again.
        label->SetText(text);
        return label->GetLayout().Characters();
    }

    std::vector<std::string> Lines(std::string_view text)
    {
        std::vector<std::string> lines;
        std::optional<float> baseline;
        for (const PlacedCharacter& character : Place(text)) {
            // The empty optional differs from every height, so the first character opens a line
            // too. After that, a new line begins whenever the pen's height changes.
            if (std::exchange(baseline, character.pen.y) != character.pen.y)
                lines.emplace_back();
            // The cast keeps one byte, so this suits ASCII text.
            lines.back() += static_cast<char>(character.code);
        }
        return lines;
    }

    std::vector<DrawVertex> Draw(std::string_view text)
    {
        DrawList list;
        label->SetText(text);
        label->Draw(list, {}, Color::White);
        return {list.Vertices().begin(), list.Vertices().end()};
    }

    Ref<Text> label;
};

TEST_F(TextTest, EachTagHoldsUntilItIsClosed)
{
    WriteFont("Fonts/Other Face");
    using C = const PlacedCharacter&;
    // Each predicate must hold for b and fail for a and c. Colours with eight digits end in alpha.
    // The percentage is of the label's size and not of the enclosing tag's, so 100% returns c to
    // 20 rather than 30. With mspace=1em, b gets 20 units and sits in their middle: 5 of 20 is
    // 0.25. The last cases close tags out of order, or return to an outer tag's 40 instead of the
    // label's 20.
    const std::pair<const char*, bool (*)(C)> cases[] = {
        {"a<b>b</b>c", [](C c) { return c.advance > 10; }},
        {"a<i>b</i>c", [](C c) { return c.style.italic; }},
        {"a<u>b</u>c", [](C c) { return c.style.underline; }},
        {"a<s>b</s>c", [](C c) { return c.style.strikethrough; }},
        {"a<gradient>b</gradient>c", [](C c) { return c.style.gradient; }},
        {"a<sub>b</sub>c", [](C c) { return c.em < 20 && c.rise < 0; }},
        {"a<sup>b</sup>c", [](C c) { return c.em < 20 && c.rise > 0; }},
        {"a<smallcaps>b</smallcaps>c", [](C c) { return c.code < 'a' && c.em < 20; }},
        {"a<color=#FF0000>b</color>c",
         [](C c) {
             return c.style.color == Color{1, 0, 0, 1};
         }},
        {"a<color=#00FF0000>b</color>c",
         [](C c) {
             return c.style.color == Color{0, 1, 0, 0};
         }},
        {"a<mark=#0000FFFF>b</mark>c",
         [](C c) {
             return c.style.mark == Color{0, 0, 1, 1};
         }},
        {"a<size=32>b</size>c", [](C c) { return c.advance == 16; }},
        {"a<size=150%>b<size=100%>c", [](C c) { return std::abs(c.em - 20) > 9.9f; }},
        {"a<voffset=-0.25em>b</voffset>c", [](C c) { return c.rise == -5; }},
        {"a<mspace=1em>b</mspace>c", [](C c) { return c.advance == 20 && c.bounds.x == 0.25f; }},
        {R"(a<align="right">b</align>c)", [](C c) { return c.style.alignment == 1; }},
        {R"(a<font="Other Face">b</font>c)",
         [](C c) { return c.style.font == Resources::Load<Font>("Fonts/Other Face"); }},
        {"a<b><i>b</b></i>c", [](C c) { return c.style.bold || c.style.italic; }},
        {"a<sub><sup>b</sub></sup>c", [](C c) { return c.em < 20; }},
        {"<size=40>a<size=10>b</size>c", [](C c) { return c.em != 40; }},
    };
    for (const auto& [text, isStyled] : cases) {
        std::vector<bool> styled;
        for (const PlacedCharacter& character : Place(text))
            styled.push_back(isStyled(character));
        // Three entries also show that the tags themselves leave no characters behind.
        EXPECT_THAT(styled, ElementsAre(false, true, false)) << text;
    }
}

TEST_F(TextTest, WhatIsNoTagIsShownAndStrayTagsBreakNothing)
{
    for (const char* text : {"<blink>a</blink>", "a<b", "1 < 2 > 0", "<>", "</>", "<color=#12>a", "<size=-5>a",
                             "<size=big>a", "<voffset=nan>a", "<align=up>a", "<b=1>a"})
        EXPECT_THAT(Lines(text), ElementsAre(text));
    for (const char* text : {"a</b>b", "<b>ab", "<link=https://a.example/?b=c>a</link>b", "<font=None>a</font>b"})
        EXPECT_THAT(Lines(text), ElementsAre("ab")) << text;

    // Closing the bold within a hundred open italics must leave the italics in force.
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "<i>";
    EXPECT_TRUE(Place(deep + "<b>a</b>b").back().style.italic);

    label->SetRichText(false);
    EXPECT_THAT(Lines("<b>a"), ElementsAre("<b>a"));
}

TEST_F(TextTest, ASpriteIsOneCharacterFoundByNameOrIndex)
{
    const auto atlas = Asset::Create<SpriteAtlas>("Icons");
    for (const char* name : {"Gem", "Gold Coin"}) {
        const auto sprite = Asset::Create<Sprite>(name);
        sprite->texture = Texture::FromImage(Image(8, 4));
        sprite->rect = {0, 0, 8, 4};
        // Order matters here, as index 1 has to be the same sprite as the name "Gold Coin".
        atlas->sprites.push_back(sprite);
    }
    label->SetSprites(atlas);
    label->SetColor({1, 0, 0, 1});

    for (const char* text : {R"(<sprite name="Gold Coin">)", "<sprite name=Gold Coin>", R"(<sprite index="1">)",
                             "<sprite name=Gold Coin tint=1>"}) {
        ASSERT_EQ(Place(text).size(), 1u) << text;
        EXPECT_TRUE(Place(text)[0].sprite == atlas->sprites[1]) << text;
        // Vertices 0 and 2 are opposite corners. The sprite is made one em tall, 20, and keeps its
        // 8 to 4 shape, hence 40 wide.
        EXPECT_THAT(Draw(text).at(2).position - Draw(text).at(0).position, IsNear(Vec3(40, 20, 0))) << text;
    }
    // The label is red, so green stays at 255 for a sprite with its own colours and drops to 0
    // once it is tinted.
    EXPECT_EQ(Draw("<sprite index=0>").at(0).color.g, 255);
    EXPECT_EQ(Draw("<sprite index=0 tint=1>").at(0).color.g, 0);
    for (const char* text : {"<sprite name=None>", "<sprite index=2>", "<sprite index=-1>"})
        EXPECT_EQ(Draw(text).at(2).position, Draw("?").at(2).position) << text;
}

TEST_F(TextTest, WrapsBetweenWordsAndSplitsOnlyAWordTooLongForALine)
{
    // At 130 wide this is too long for the label, yet it breaks at the line break alone while
    // wrapping is off.
    EXPECT_THAT(Lines("one two three\nfour"), ElementsAre("one two three\n", "four"));

    label->SetWrap(true);
    // Ten characters fit on a line. "just right" fills one exactly, and the two spaces after it
    // hang over the edge instead of wrapping. The twelve letter word first moves to a line of its
    // own and is then cut after ten.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"one two three", {"one two ", "three"}},
        {"just right  fits", {"just right  ", "fits"}},
        {"a abcdefghijkl", {"a ", "abcdefghij", "kl"}},
        {"a\n\nb", {"a\n", "\n", "b"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_THAT(Lines(text), ElementsAreArray(lines));
        EXPECT_NEAR(*label->PreferredSize(1), 20.0f * lines.size(), 1e-3f) << text;
    }

    // Even without any width a line takes one character, so that layout gets on.
    label->GetRectTransform().SetSize({0, 0});
    EXPECT_THAT(Lines("ab"), ElementsAre("a", "b"));
}

TEST_F(TextTest, AlignsItsLinesInItsRectangle)
{
    // The baseline is 4 above the foot of a 20 high line, so at the top it lies at 100 - 20 + 4 =
    // 84. Trailing spaces do not count when centring, which gives (100 - 20) / 2 = 40. Kerning
    // narrows "AV" to 18, so it starts at 82.
    const std::tuple<Alignment, const char*, Vec2> cases[] = {
        {Alignment::TopLeft, "ab", {0, 84}},     {Alignment::Center, "ab  ", {40, 44}},
        {Alignment::BottomRight, "ab", {80, 4}}, {Alignment::Bottom, "ab\nlonger", {40, 24}},
        {Alignment::Right, "AV", {82, 44}},      {Alignment::Left, R"(<align="center">ab)", {40, 44}},
    };
    for (const auto& [alignment, text, pen] : cases) {
        label->SetAlignment(alignment);
        EXPECT_THAT(Place(text)[0].pen, IsNear(pen)) << text;
    }
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay)
{
    label->SetMinFontSize(5);
    // The floor is 5 / 20 = 0.25, which 99 letters reach, as they would need about 0.1. Eight
    // lines are 160 high and need 100 / 160 = 0.625. With wrapping on, a word of 20 letters
    // shrinks the text to a half rather than being split.
    const std::tuple<std::string, bool, float> cases[] = {
        {std::string(10, 'a'), false, 1},     {std::string(20, 'a'), false, 0.5f},
        {std::string(99, 'a'), false, 0.25f}, {"a\nb\nc\nd\ne\nf\ng\nh", false, 0.625f},
        {"wraps before it shrinks", true, 1}, {"keeps " + std::string(20, 'a') + " whole", true, 0.5f},
    };
    for (const auto& [text, wrap, scale] : cases) {
        label->SetWrap(wrap);
        // Advances are laid out before shrinking, so the scale has to be multiplied in.
        EXPECT_NEAR(Place(text)[0].advance * label->GetLayout().Scale(), 10 * scale, 0.05f) << text;
    }
}

TEST_F(TextTest, TheVisibleLimitCountsNoTagsAndMovesNothing)
{
    // Centred text would shift if hidden characters were left out of the layout, which the last
    // check would notice.
    label->SetAlignment(Alignment::Center);
    const char* text = "<b>é</b>bc";
    const Vec3 start = Draw(text).at(0).position;
    // A negative limit shows nothing. The é counts once despite its two bytes, so a limit of 2
    // gives two quads.
    for (const auto& [limit, quads] : {std::pair{-1, 0u}, {0, 0u}, {9, 3u}, {2, 2u}}) {
        label->SetMaxVisibleCharacters(limit);
        EXPECT_EQ(Draw(text).size(), 4 * quads) << limit;
    }
    EXPECT_EQ(Draw(text).at(0).position, start);
}

TEST_F(TextTest, PaintsRulesAndMarksAndAllOutlinesUnderAllFaces)
{
    EXPECT_EQ(Draw("<mark=#00F><u><s>a").size(), 4u * 4);

    const auto style = Asset::Create<TextStyle>("Outlined");
    style->outlineWidth = 0.1f;
    label->SetStyle(style);
    const std::vector<DrawVertex> vertices = Draw("ab");
    ASSERT_EQ(vertices.size(), 4u * 4);
    // The first two quads are the outlines of both letters and the next two their faces, so the
    // outline of b cannot cover the face of a.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        EXPECT_EQ(vertices[i].outlineEdge < vertices[i].faceEdge, i < 8) << i;
}

TEST_F(TextTest, TheBakedFontStandsWithinItsLine)
{
    label->SetFont({});
    const PlacedCharacter letter = Place("g")[0];
    const float spread = letter.style.font->spread;
    const Rect line = label->GetLayout().Extent();
    // Glyph bounds include a margin of the font's spread on each side, measured in ems, which is
    // taken off to find the ink itself. A g reaches below the baseline, which makes it a fair test
    // of the line's foot.
    const float foot = letter.pen.y + (letter.bounds.y + spread) * letter.em;
    EXPECT_LT(foot, letter.pen.y);
    EXPECT_GT(foot, line.y);
    EXPECT_LT(letter.pen.y + (letter.bounds.Max().y - spread) * letter.em, line.Max().y);
}

TEST(Font, ADamagedOneIsAnErrorThatNamesTheFile)
{
    // Cut off JSON, a missing size, and a glyph that spans 4 to 12 in an image 8 wide. The images
    // are valid, so the JSON alone is at fault.
    const std::pair<std::string, const char*> cases[] = {
        {"Torn", R"({"size": 10, "spr)"},
        {"Sizeless", "{}"},
        {"Astray", R"({"size": 10, "spread": 2, "lineHeight": 10, "glyphs": [{"code": 65, "rect": [4, 0, 8, 8]}]})"},
    };
    for (const auto& [name, json] : cases) {
        WriteContent(name + ".png", Image(8, 8).Encode(ImageFormat::Png));
        WriteContent(name + ".font.json", json);
        ExpectLog(name + ".font.json: ");
        EXPECT_FALSE(Resources::Load<Font>(name));
    }
}

} // namespace
