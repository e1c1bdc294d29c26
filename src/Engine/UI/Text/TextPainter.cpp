/*
 * Paints laid-out characters back to front, going over all of them once or more for each coat.
 * Within a coat the rules come before the glyphs, so letters lie over their underlines. InkFor
 * settles the colours, outline width and shift of a character in a coat, and the painting methods
 * turn these into rectangles and quads. Nothing is kept between calls, but the characters are only
 * a view, so the layout must not change meanwhile.
 */
#include "Engine/UI/Text/TextPainter.h"

#include <cmath>

namespace {

// In ems above the baseline.
constexpr float UnderlineHeight = -0.13f;
constexpr float StrikethroughHeight = 0.28f;
constexpr float RuleThickness = 0.08f;
// The height that stays put when a letter leans: at 1 em a point moves right by 0.14, at the
// baseline left by 0.06, so the letter keeps its place on the whole.
constexpr float ItalicPivot = 0.3f;
constexpr float ItalicSlant = 0.2f;

} // namespace

void TextPainter::Paint(DrawList& list, DrawState state) const
{
    // Marks and rules are plain rectangles. Glyphs and sprites set their textures on copies of the
    // state, so this holds for every coat.
    state.texture = nullptr;
    const auto paintCoat = [&](Coat coat) {
        PaintRules(list, state, coat);
        PaintGlyphs(list, state, coat);
    };

    PaintMarks(list, state);
    if (style.shadowOffset != Vec2(0))
        paintCoat(Coat::Shadow);
    if (HasOutline())
        paintCoat(Coat::Outline);
    paintCoat(Coat::Face);
    PaintSprites(list, state);
}

Color TextPainter::FaceColor(const PlacedCharacter& character) const
{
    // A colour tag replaces the label's colour but not its fading: an alpha of 0.5 in each gives
    // 0.25 before the tint.
    const std::optional<Color>& own = character.style.color;
    return (own ? own->WithAlpha(own->a * color.a) : color) * tint;
}

TextPainter::Ink TextPainter::InkFor(const PlacedCharacter& character, Coat coat) const
{
    const Color face = FaceColor(character);
    // This already contains the tint's alpha, so below it replaces that alpha instead of
    // multiplying it in twice. The clamp keeps the square root real.
    const float alpha = Math::Clamp01(face.a);
    if (coat == Coat::Shadow) {
        // It lies under the letter, and would muddy a fading one if it did not fade sooner.
        const Color shadow = style.shadowColor * tint.WithAlpha(alpha * alpha * alpha);
        return {shadow, shadow, style.outlineWidth, style.shadowOffset};
    }
    if (!HasOutline())
        return {face};

    // The face is in both coats, which leaves no seam between it and the outline. Together they reach its alpha.
    const Color halfFace = face.WithAlpha(1 - std::sqrt(1 - alpha));
    // At an alpha of 0.75 each coat gets 0.5, and 0.5 over 0.5 makes 0.75 again.
    if (coat == Coat::Face)
        return {halfFace};
    return {halfFace, style.outlineColor * tint.WithAlpha(alpha), style.outlineWidth};
}

Rect TextPainter::Band(const PlacedCharacter& character, float bottom, float top) const
{
    // The style's size keeps a band equally thick beside small capitals and scripts, though it
    // rises and sinks with the pen. Kerning is part of the advance, so neighbouring bands meet.
    const float em = character.style.size * scale;
    return {character.pen.x, character.pen.y + bottom * em, character.advance * scale, (top - bottom) * em};
}

void TextPainter::PaintMarks(DrawList& list, const DrawState& state) const
{
    list.SetState(state);
    for (const PlacedCharacter& character : characters) {
        if (const CharacterStyle& own = character.style; own.mark.a > 0) {
            const Color mark = own.mark.WithAlpha(own.mark.a * color.a) * tint;
            list.AddRect(Band(character, -own.font->descent, own.font->ascent), {}, mark);
        }
    }
}

void TextPainter::PaintRules(DrawList& list, const DrawState& state, Coat coat) const
{
    const auto addRule = [&](const PlacedCharacter& character, float height) {
        const Ink ink = InkFor(character, coat);
        // An outline of 0.05 makes the reach 0.09, so an underline spans -0.22 to -0.04. It grows
        // only up and down, as growing sideways would make neighbouring rules overlap.
        const float reach = RuleThickness / 2 + ink.outlineWidth;
        Rect rule = Band(character, height + ink.shift.y - reach, height + ink.shift.y + reach);
        rule.x += ink.shift.x * character.style.size * scale;
        list.AddRect(rule, {}, coat == Coat::Face ? FaceColor(character) : ink.outlineColor);
    };

    list.SetState(state);
    for (const PlacedCharacter& character : characters) {
        if (character.style.underline)
            addRule(character, UnderlineHeight);
        if (character.style.strikethrough)
            addRule(character, StrikethroughHeight);
    }
}

void TextPainter::PaintGlyphs(DrawList& list, DrawState state, Coat coat) const
{
    state.isDistanceField = true;
    for (const PlacedCharacter& character : characters) {
        // Blanks have no quad, and sprites wait for their own pass, which gives them neither
        // outline nor shadow.
        if (character.sprite || character.bounds.width <= 0)
            continue;
        state.texture = character.style.font->texture;
        list.SetState(state);
        AddGlyph(list, character, InkFor(character, coat), character.style.gradient && coat != Coat::Shadow);
    }
}

void TextPainter::PaintSprites(DrawList& list, DrawState state) const
{
    for (const PlacedCharacter& character : characters) {
        if (!character.sprite)
            continue;
        const float em = character.em * scale;
        // An untinted sprite keeps its own colours and takes only the alpha of the letters, so it
        // fades with them.
        const Color face = FaceColor(character);
        state.texture = character.sprite->texture;
        list.SetState(state);
        list.AddRect(
            Rect::FromCorners(character.pen + character.bounds.Min() * em, character.pen + character.bounds.Max() * em),
            character.uv, character.isSpriteTinted ? face : tint.WithAlpha(face.a));
    }
}

void TextPainter::AddGlyph(DrawList& list, const PlacedCharacter& character, const Ink& ink, bool shaded) const
{
    const Font& font = *character.style.font;
    const float weight = character.style.bold ? PlacedCharacter::BoldWeight : 0;
    const float slant = character.style.italic ? ItalicSlant : 0;
    const Color32 bottom = shaded ? ink.color * style.gradientBottom : ink.color;
    const Color32 top = shaded ? ink.color * style.gradientTop : ink.color;

    // Bold moves the edge within the field and leaves the quad as it is. The outline is reckoned
    // from the bold edge, so it stays equally wide.
    DrawVertex vertex{.outlineColor = ink.outlineColor,
                      .faceEdge = font.FieldAt(weight),
                      .outlineEdge = font.FieldAt(weight + ink.outlineWidth)};
    const auto corner = [&](Vec2 at, Color32 cornerColor) {
        Vec2 point = character.bounds.Min() + character.bounds.Size() * at;
        point.x += (point.y - ItalicPivot) * slant;
        // The shift comes after the slant, so a shadow leans exactly as its letter does.
        vertex.position = Vec3(character.pen + (point + ink.shift) * (character.em * scale), 0);
        vertex.uv = character.uv.Min() + character.uv.Size() * at;
        vertex.color = cornerColor;
        return vertex;
    };
    list.AddQuad(corner({0, 0}, bottom), corner({0, 1}, top), corner({1, 1}, top), corner({1, 0}, bottom));
}
