/*
 * Turns a tagged text into characters with pens, in two steps that each skip their work while
 * their input is unchanged. SetText reads, shapes and kerns the characters at full size; Place
 * then picks the scale, breaks the lines and writes the pens, so the pens and the extent hold only
 * after both, in that order. Measuring, fitting and placing all break lines through LineFrom,
 * which keeps them in agreement. Advances and rises stay unscaled, and y grows upwards.
 */
#include "Engine/UI/Text/TextLayout.h"

#include "Engine/Core/Math/Math.h"

namespace {

// In ems.
constexpr float SmallCapSize = 0.8f;
constexpr float ScriptSize = 0.6f;
constexpr float SuperscriptRise = 0.36f;
constexpr float SubscriptRise = -0.14f;
constexpr float TabWidth = 1;
constexpr float SpriteHeight = 1;
constexpr float SpriteMargin = 0.04f;
/// Level with the middle of capitals and digits.
constexpr float SpriteMiddle = 0.36f;

/// A text that is given just its preferred size must not wrap or shrink over a rounding error.
constexpr float Slack = 0.01f;
constexpr int FitSteps = 8;

/// Spaces, tabs, line breaks and other control codes.
bool IsBlank(char32_t code)
{
    return code <= ' ';
}

/// Of the Latin letters that fonts are baked with.
char32_t ToCapital(char32_t code)
{
    // In both ranges a capital lies 32 codes below its small letter. The division sign sits among
    // the letters but has no capital; ß and ÿ fall outside and stay as they are.
    const bool isSmall = (code >= 'a' && code <= 'z') || (code >= U'à' && code <= U'þ' && code != U'÷');
    return isSmall ? code - ('a' - 'A') : code;
}

void ApplyScript(PlacedCharacter& character)
{
    const CharacterStyle& style = character.style;
    character.em = style.size;
    character.rise = style.rise;
    if (style.subscript || style.superscript) {
        character.em *= ScriptSize;
        // The shift is taken from the full size, not the reduced one: at size 50 a superscript
        // gets an em of 30 and a rise of 18.
        character.rise += style.size * (style.subscript ? SubscriptRise : SuperscriptRise);
    }
    if (style.smallCaps && ToCapital(character.code) != character.code) {
        character.code = ToCapital(character.code);
        character.em *= SmallCapSize;
    }
}

/// Its quad and its advance, in ems.
Font::Glyph ShapeOf(const PlacedCharacter& character)
{
    if (const Ref<Sprite> sprite = character.sprite) {
        const float width = SpriteHeight * sprite->rect.width / std::max(sprite->rect.height, 1.0f);
        const Rect bounds{SpriteMargin, SpriteMiddle - SpriteHeight / 2, width, SpriteHeight};
        return {bounds, sprite->UvRect(), width + 2 * SpriteMargin};
    }
    if (character.code < ' ')
        return {.advance = character.code == '\t' ? TabWidth : 0};

    Font::Glyph glyph = character.style.font->GlyphFor(character.code);
    if (character.style.bold) {
        glyph.bounds.x += PlacedCharacter::BoldWeight;
        glyph.advance += 2 * PlacedCharacter::BoldWeight;
    }
    return glyph;
}

PlacedCharacter Shape(const StyledCharacter& styled)
{
    PlacedCharacter character{styled};
    ApplyScript(character);
    const Font::Glyph shape = ShapeOf(character);
    character.bounds = shape.bounds;
    character.uv = shape.uv;
    character.advance = shape.advance * character.em;
    // Bounds are in ems and advances are not, hence the division: at an em of 50, a pitch of 30
    // around an advance of 20 shifts the glyph by 0.1. Asking for an advance keeps line breaks
    // without width and rules out an em of zero.
    if (styled.style.pitch > 0 && character.advance > 0) {
        character.bounds.x += (styled.style.pitch - character.advance) / 2 / character.em;
        character.advance = styled.style.pitch;
    }
    return character;
}

float Kerning(const PlacedCharacter& left, const PlacedCharacter& right)
{
    const bool isPair = left.style.font == right.style.font && left.em == right.em && left.style.pitch <= 0;
    return isPair ? left.style.font->Kerning(left.code, right.code) * left.em : 0;
}

} // namespace

void TextLayout::SetText(const TextSettings& settings)
{
    if (settings == _settings)
        return;

    MarkupReader reader(settings);
    _settings = settings;
    // Forgetting the rectangle makes the next Place run even when it is given the same one.
    _rect.reset();
    _characters.clear();
    while (const std::optional<StyledCharacter> styled = reader.Next()) {
        const PlacedCharacter character = Shape(*styled);
        // Kerning is known only once the right-hand character is shaped, so it goes into the
        // advance of the one before.
        if (!_characters.empty())
            _characters.back().advance += Kerning(_characters.back(), character);
        _characters.push_back(character);
    }
    _preferredWidth = Measure(Math::Infinity).size.x;
}

void TextLayout::Place(const Rect& rect)
{
    if (_rect == rect)
        return;

    _rect = rect;
    _scale = ScaleToFit(rect.Size());
    // Lines are measured unscaled, so the room grows instead: a width of 200 at a scale of 0.5
    // holds lines of 400.
    const float maxWidth = rect.width / _scale;
    const Vec2 size = Measure(maxWidth).size * _scale;
    const Vec2 corner = rect.Min() + (rect.Size() - size) * ToFractions(_settings.alignment);
    _extent = Rect::FromCorners(corner, corner + size);

    float top = _extent.Max().y;
    for (std::size_t i = 0; i < _characters.size();) {
        const Line line = LineFrom(i, maxWidth);
        const float baseline = top - line.above * _scale;
        // A line follows the alignment of its first character, within the whole rectangle rather
        // than the extent.
        float x = rect.x + (rect.width - line.width * _scale) * _characters[i].style.alignment;
        for (; i < line.end; ++i) {
            _characters[i].pen = {x, baseline + _characters[i].rise * _scale};
            x += _characters[i].advance * _scale;
        }
        top = baseline - line.below * _scale;
    }
}

float TextLayout::GapAt(std::size_t offset) const
{
    if (_characters.empty())
        return _extent.x;
    // An offset inside a tag finds the character after it. The search needs the offsets in
    // ascending order.
    const auto next = std::ranges::lower_bound(_characters, offset, {}, &PlacedCharacter::offset);
    return next != _characters.end() ? next->pen.x : _characters.back().pen.x + _characters.back().advance * _scale;
}

std::size_t TextLayout::OffsetNearest(float x) const
{
    for (const PlacedCharacter& character : _characters) {
        if (x < character.pen.x + character.advance * _scale / 2)
            return character.offset;
    }
    return _settings.text.size();
}

TextLayout::Line TextLayout::LineFrom(std::size_t first, float maxWidth) const
{
    Line line{.end = first};
    std::optional<Line> upToLastWord;
    float x = 0;
    while (line.end < _characters.size()) {
        const PlacedCharacter& character = _characters[line.end];
        x += character.advance;
        if (!IsBlank(character.code)) {
            // The first ink of a line never wraps, however narrow the room, so a line takes at
            // least one character and the loops over lines come to an end.
            const bool hasInk = line.width > 0;
            if (hasInk && IsBlank(_characters[line.end - 1].code))
                upToLastWord = line;
            if (hasInk && _settings.wrap && x > maxWidth + Slack) {
                // The copy made at the start of a word does not carry this flag, so it survives
                // only when there is no earlier word to end the line at. With advances of 10 and a
                // width of 35, "ab cd" overflows at the c and falls back to an end of 3 and a
                // width of 20.
                line.splitsWord = true;
                line = upToLastWord.value_or(line);
                break;
            }
            line.width = x;
        }
        ++line.end;
        if (character.code == '\n')
            break;
    }
    MeasureHeight(first, line);
    return line;
}

void TextLayout::MeasureHeight(std::size_t first, Line& line) const
{
    for (std::size_t i = first; i < line.end; ++i) {
        // The break that ends a small line does not make it tall.
        if (i > first && _characters[i].code == '\n')
            break;
        const CharacterStyle& style = _characters[i].style;
        const Font& font = *style.font;
        // With a line height of 1.2, an ascent of 0.9 and a descent of 0.2, each half is 0.05, and
        // size 40 takes 38 above and 10 below. The size is the style's, so scripts and small
        // capitals do not make a line lower.
        const float halfGap = (font.lineHeight * _settings.lineSpacing - font.ascent - font.descent) / 2;
        line.above = std::max(line.above, (font.ascent + halfGap) * style.size + style.rise);
        line.below = std::max(line.below, (font.descent + halfGap) * style.size - style.rise);
    }
}

TextLayout::Block TextLayout::Measure(float maxWidth) const
{
    Block block;
    for (std::size_t first = 0; first < _characters.size();) {
        const Line line = LineFrom(first, maxWidth);
        block.size = {std::max(block.size.x, line.width), block.size.y + line.above + line.below};
        block.splitsWord |= line.splitsWord;
        first = line.end;
    }
    return block;
}

float TextLayout::ScaleToFit(Vec2 room) const
{
    const auto fits = [&](float scale) {
        const Block block = Measure(room.x / scale);
        return !block.splitsWord && block.size.x <= room.x / scale + Slack && block.size.y <= room.y / scale + Slack;
    };
    const bool mayShrink = _settings.minFontSize > 0 && _settings.minFontSize < _settings.fontSize;
    if (!mayShrink || fits(1))
        return 1;

    // Large has been seen not to fit; small has either fitted or is the minimum, which stands even
    // if the text overflows it. Eight halvings of 0.5 to 1 leave them about 0.002 apart.
    float small = _settings.minFontSize / _settings.fontSize;
    float large = 1;
    for (int step = 0; step < FitSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}
