#pragma once

#include "Engine/UI/Text/Markup.h"

#include <span>

/// A character with its shape and its place.
struct PlacedCharacter : StyledCharacter {
    /// How much bolder than its font a bold glyph is on every side, in ems.
    static constexpr float BoldWeight = 0.02f;

    /// Its size once small capitals, subscripts and superscripts are reckoned in.
    float em = 0;
    /// The quad that shows it, from its pen and in ems; empty for a blank.
    Rect bounds;
    Rect uv;
    /// How far it moves the pen and stands above its line's baseline, before any shrinking.
    float advance = 0;
    float rise = 0;
    /// Where it starts on its own baseline, in the label's space.
    Vec2 pen;
};

/// Where the characters of a text lie in a rectangle. It needs no graphics device, does its work again only for what
/// has changed, and keeps its memory.
class TextLayout {
public:
    /// Reads and measures the text.
    void SetText(const TextSettings& settings);
    /// Breaks it into lines, shrinks it if it may and must, and aligns it.
    void Place(const Rect& rect);

    /// These two are of the text at its full size. The width is that of its longest line when none is wrapped.
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight(float width) const { return Measure(width).size.y; }

    /// One for each character and sprite, line breaks included.
    std::span<const PlacedCharacter> Characters() const { return _characters; }
    /// The box around its lines.
    const Rect& Extent() const { return _extent; }
    /// Below 1 when it has shrunk to fit.
    float Scale() const { return _scale; }

    /// For a text of one line: the x of the gap before the character at that byte, and the byte at the nearest gap.
    float GapAt(std::size_t offset) const;
    std::size_t OffsetNearest(float x) const;

private:
    struct Line {
        std::size_t end = 0;
        /// Without the blanks at its end.
        float width = 0;
        /// Above and below the baseline.
        float above = 0;
        float below = 0;
        bool splitsWord = false;
    };

    struct Block {
        Vec2 size{0};
        bool splitsWord = false;
    };

    Line LineFrom(std::size_t first, float maxWidth) const;
    void MeasureHeight(std::size_t first, Line& line) const;
    Block Measure(float maxWidth) const;
    float ScaleToFit(Vec2 room) const;

    TextSettings _settings;
    std::vector<PlacedCharacter> _characters;
    float _preferredWidth = 0;
    /// What it was last placed in; nothing when the text has changed since.
    std::optional<Rect> _rect;
    Rect _extent;
    float _scale = 1;
};
