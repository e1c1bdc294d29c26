#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/UI/Text/TextLayout.h"
#include "Engine/UI/Text/TextStyle.h"

/// Turns placed characters into triangles. It paints the whole text one coat at a time (marks, shadow, outline, face,
/// sprites), so that no letter's outline covers its neighbour and each coat is one batch.
struct TextPainter {
    void Paint(DrawList& list, DrawState state) const;

    std::span<const PlacedCharacter> characters;
    /// That of the layout.
    float scale = 1;
    const TextStyle& style;
    /// Of the letters with no colour tag. Its alpha fades everything.
    Color color;
    Color tint;

private:
    enum class Coat { Shadow, Outline, Face };

    /// How one character looks in one coat.
    struct Ink {
        Color color;
        Color outlineColor;
        /// In ems.
        float outlineWidth = 0;
        Vec2 shift{0};
    };

    bool HasOutline() const { return style.outlineWidth > 0; }
    Color FaceColor(const PlacedCharacter& character) const;
    Ink InkFor(const PlacedCharacter& character, Coat coat) const;
    /// As wide as its advance, between two heights in ems.
    Rect Band(const PlacedCharacter& character, float bottom, float top) const;

    void PaintMarks(DrawList& list, const DrawState& state) const;
    void PaintRules(DrawList& list, const DrawState& state, Coat coat) const;
    void PaintGlyphs(DrawList& list, DrawState state, Coat coat) const;
    void PaintSprites(DrawList& list, DrawState state) const;
    void AddGlyph(DrawList& list, const PlacedCharacter& character, const Ink& ink, bool shaded) const;
};
