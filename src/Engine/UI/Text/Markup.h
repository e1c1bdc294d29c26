#pragma once

#include "Engine/UI/Text/TextSettings.h"

#include <array>

/// What the tags around a character make of it. Lengths are in the units of the font size.
struct CharacterStyle {
    Ref<Font> font;
    float size = 0;
    /// How far above the baseline it stands.
    float rise = 0;
    /// Above 0, the width of every character.
    float pitch = 0;
    /// In place of the label's.
    std::optional<Color> color;
    /// Of the band behind it.
    Color mark = Color::Clear;
    /// Where its line lies, from 0 at the left to 1 at the right.
    float alignment = 0;
    bool subscript = false;
    bool superscript = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool smallCaps = false;
    bool gradient = false;
};

struct StyledCharacter {
    /// Where it starts in the text, in bytes.
    std::size_t offset = 0;
    char32_t code = 0;
    CharacterStyle style;
    /// Shown in place of a glyph.
    Ref<Sprite> sprite;
    bool isSpriteTinted = false;
};

/// Reads a text and the tags in it, which docs/text.md lists. No text is an error: what is not a well-formed tag is
/// plain text, a tag left open holds to the end, and a closing tag with nothing to close does nothing.
class MarkupReader {
public:
    /// The settings must outlive it.
    explicit MarkupReader(const TextSettings& settings);

    /// Nothing at the end of the text.
    std::optional<StyledCharacter> Next();

private:
    struct OpenTag {
        std::string_view name;
        CharacterStyle styleBefore;
    };

    /// Beyond this, the outermost tags are taken to be open for good.
    static constexpr std::size_t MaxOpenTags = 16;

    /// What stands between the angle brackets here; empty when there are none.
    std::string_view PeekTag() const;
    /// These two are false for a tag that means nothing.
    bool Open(std::string_view tag);
    bool Close(std::string_view name);
    StyledCharacter ReadSprite(std::string_view tag);

    const TextSettings& _settings;
    std::size_t _offset = 0;
    CharacterStyle _style;
    std::array<OpenTag, MaxOpenTags> _open;
    std::size_t _openCount = 0;
};
