/*
 * Reads a label's text one character at a time and gives each the style in force there. Next
 * swallows the tags before a character, and Open and Close change the current style through a
 * table of tag kinds. An opened tag is remembered with the style before it, from which its closing
 * tag restores its own part. A sprite tag yields a character itself. Whatever cannot be read as a
 * tag comes out as ordinary text.
 */
#include "Engine/UI/Text/Markup.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Core/Text/Utf8.h"
#include "Engine/Scene/Content/Resources.h"

#include <algorithm>

namespace {

using Style = CharacterStyle;

constexpr auto Nowhere = std::string_view::npos;
constexpr float LongestLength = 10'000;

std::string_view Unquoted(std::string_view value)
{
    // The length check keeps a single quote mark from counting as both ends.
    const bool isQuoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The value after " key=". It may hold spaces even without quotes, since sprites' names do.
std::string_view Attribute(std::string_view tag, std::string_view key)
{
    // Keys are passed with their leading space and equals sign, so that " name=" does not match
    // the end of a longer word.
    const std::size_t start = tag.find(key);
    if (start == Nowhere)
        return {};
    const std::string_view rest = tag.substr(start + key.size());
    const std::size_t nextKey = rest.find('=');
    // The value ends at the last space before the next equals sign. In `sprite name="big star"
    // tint=1` that is the space before `tint`, which leaves `"big star"` to be unquoted.
    return Unquoted(nextKey == Nowhere ? rest : rest.substr(0, rest.rfind(' ', nextKey)));
}

/// Reads "24", or "1.5em" or "150%" of `em`.
std::optional<float> ParseLength(std::string_view text, float em)
{
    float unit = 1;
    if (text.ends_with("em")) {
        unit = em;
        text.remove_suffix(2);
    } else if (text.ends_with('%')) {
        unit = em / 100;
        text.remove_suffix(1);
    }
    const std::optional<float> number = Parse::Float(text);
    if (!number)
        return {};
    // With an `em` of 20, both "1.5em" and "150%" give 30. The limit applies after the unit, so a
    // huge factor cannot slip past it.
    return std::clamp(*number * unit, -LongestLength, LongestLength);
}

std::optional<float> ParseAlignment(std::string_view text)
{
    for (const auto& [name, place] : {std::pair{"left", 0.0f}, {"center", 0.5f}, {"right", 1.0f}}) {
        if (text == name)
            return place;
    }
    return {};
}

Ref<Font> FindFont(std::string_view name)
{
    // A text may come from anywhere, and must not reach outside the fonts.
    if (name.find_first_of("/.#") != Nowhere)
        return {};
    return Resources::Load<Font>(std::string("Fonts/").append(name));
}

Ref<Sprite> FindSprite(std::string_view tag, Ref<SpriteAtlas> atlas)
{
    static Ref<SpriteAtlas> standard;
    // Fetched on first need and then kept; while loading yields nothing, the next sprite tries
    // again.
    if (!atlas && !standard)
        standard = Resources::Load<SpriteAtlas>("Sprites/UI");
    if (!atlas)
        atlas = standard;
    if (!atlas)
        return {};

    // A readable index decides alone: one out of range gives no sprite, even if the tag also has a
    // name.
    if (const std::optional<int> index = Parse::Int(Attribute(tag, " index=")))
        return *index >= 0 && *index < std::ssize(atlas->sprites) ? atlas->sprites[*index] : Ref<Sprite>();
    return atlas->Find(Attribute(tag, " name="));
}

struct Opening {
    std::string_view value;
    /// The label's own.
    float fontSize = 0;
};

struct TagKind {
    std::string_view name;
    /// False, with nothing changed, for a value that it cannot read.
    bool (*open)(Style& style, const Opening& opening);
    /// Takes back only what it set, so that tags need not close in the order they opened.
    void (*close)(Style& style, const Style& before);
};

template <class Field, class T>
bool Assign(Field& field, const std::optional<T>& value)
{
    // An empty value leaves the field untouched, which is what lets a failed tag be shown as text
    // without a trace in the style.
    if (value)
        field = *value;
    return value.has_value();
}

template <auto Member>
void Restore(Style& style, const Style& before)
{
    style.*Member = before.*Member;
}

/// A tag that takes no value.
template <auto Member>
constexpr TagKind Switch(std::string_view name)
{
    const auto open = [](Style& style, const Opening& opening) {
        // A value makes the tag unreadable, so `<b=1>` stays in the text.
        return opening.value.empty() && Assign(style.*Member, std::optional(true));
    };
    return {name, open, &Restore<Member>};
}

template <auto Member>
constexpr TagKind ColorTag(std::string_view name)
{
    const auto open = [](Style& style, const Opening& opening) {
        return Assign(style.*Member, Color::TryParse(opening.value));
    };
    return {name, open, &Restore<Member>};
}

template <auto Member>
constexpr TagKind LengthTag(std::string_view name)
{
    const auto open = [](Style& style, const Opening& opening) {
        // Relative units use the size in force when the tag opens; a size tag inside it does not
        // alter the length.
        return Assign(style.*Member, ParseLength(opening.value, style.size));
    };
    return {name, open, &Restore<Member>};
}

/// Relative to the label's size and not to the present one, so that "100%" is always the way back.
bool OpenSize(Style& style, const Opening& opening)
{
    const std::optional<float> size = ParseLength(opening.value, opening.fontSize);
    // An empty optional compares as less than any number, so this refuses unreadable lengths
    // together with negative ones.
    return size >= 0.0f && Assign(style.size, size);
}

bool OpenAlign(Style& style, const Opening& opening)
{
    return Assign(style.alignment, ParseAlignment(opening.value));
}

bool OpenFont(Style& style, const Opening& opening)
{
    if (const Ref<Font> font = FindFont(opening.value))
        style.font = font;
    // An unknown font still counts as read: the tag disappears and the present font stays.
    return true;
}

constexpr TagKind TagKinds[] = {
    Switch<&Style::bold>("b"),
    Switch<&Style::italic>("i"),
    Switch<&Style::underline>("u"),
    Switch<&Style::strikethrough>("s"),
    Switch<&Style::smallCaps>("smallcaps"),
    Switch<&Style::gradient>("gradient"),
    Switch<&Style::subscript>("sub"),
    Switch<&Style::superscript>("sup"),
    ColorTag<&Style::color>("color"),
    ColorTag<&Style::mark>("mark"),
    LengthTag<&Style::rise>("voffset"),
    LengthTag<&Style::pitch>("mspace"),
    {"size", &OpenSize, &Restore<&Style::size>},
    {"align", &OpenAlign, &Restore<&Style::alignment>},
    {"font", &OpenFont, &Restore<&Style::font>},
    {"link", [](Style&, const Opening&) { return true; }, [](Style&, const Style&) {}},
};

const TagKind* FindTagKind(std::string_view name)
{
    const TagKind* found = std::ranges::find(TagKinds, name, &TagKind::name);
    return found == std::end(TagKinds) ? nullptr : found;
}

} // namespace

MarkupReader::MarkupReader(const TextSettings& settings) : _settings(settings)
{
    _style.font = settings.font ? settings.font : Font::Default();
    _style.size = std::max(0.0f, settings.fontSize);
    _style.alignment = ToFractions(settings.alignment).x;
}

std::optional<StyledCharacter> MarkupReader::Next()
{
    // Several tags may stand before one character. The first that cannot be read ends the loop,
    // and its `<` is then returned as a plain character.
    for (std::string_view tag = PeekTag(); !tag.empty(); tag = PeekTag()) {
        if (tag.starts_with("sprite "))
            return ReadSprite(tag);
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)))
            break;
        // The 2 stands for the angle brackets, which the tag's text leaves out.
        _offset += tag.size() + 2;
    }

    const auto [code, length] = Utf8::First(std::string_view(_settings.text).substr(_offset));
    if (length == 0)
        return {};
    // The character keeps the offset where it starts, while the reader moves on past its bytes.
    return StyledCharacter{std::exchange(_offset, _offset + length), code, _style};
}

std::string_view MarkupReader::PeekTag() const
{
    const std::string_view rest = std::string_view(_settings.text).substr(_offset);
    if (!_settings.richText || !rest.starts_with('<'))
        return {};
    // Another `<` before the `>` means that the first was plain text: in `a < <b>` only the second
    // opens a tag. An empty `<>` is text too.
    const std::size_t end = rest.find_first_of("<>", 1);
    return end != Nowhere && rest[end] == '>' ? rest.substr(1, end - 1) : std::string_view();
}

bool MarkupReader::Open(std::string_view tag)
{
    const std::size_t equals = tag.find('=');
    const std::string_view value = equals == Nowhere ? std::string_view() : Unquoted(tag.substr(equals + 1));
    const TagKind* kind = FindTagKind(tag.substr(0, equals));
    // Copied before the tag acts, since closing needs the values that it replaces.
    const Style before = _style;
    if (!kind || !kind->open(_style, {value, _settings.fontSize}))
        return false;

    // When the list is full the oldest entry is dropped. Its effect stays, as its closing tag will
    // find nothing to restore.
    if (_openCount == MaxOpenTags) {
        std::shift_left(_open.begin(), _open.end(), 1);
        --_openCount;
    }
    _open[_openCount++] = {kind->name, before};
    return true;
}

bool MarkupReader::Close(std::string_view name)
{
    const TagKind* kind = FindTagKind(name);
    if (!kind)
        return false;

    // Searches from the innermost, so nested tags of one name unwind in turn. After `<b><i>`, a
    // `</b>` ends bold and leaves italic on.
    for (std::size_t i = _openCount; i-- > 0;) {
        if (_open[i].name == name) {
            kind->close(_style, _open[i].styleBefore);
            // Moves the later entries down over the closed one. The count is lowered after its old
            // value has marked the end of the range.
            std::shift_left(_open.begin() + i, _open.begin() + _openCount--, 1);
            break;
        }
    }
    // A known closing tag that matches nothing open is still swallowed, without changing the
    // style.
    return true;
}

StyledCharacter MarkupReader::ReadSprite(std::string_view tag)
{
    // With no such sprite, the code shows as the font's stand-in.
    return {.offset = std::exchange(_offset, _offset + tag.size() + 2),
            .code = Utf8::Replacement,
            .style = _style,
            .sprite = FindSprite(tag, _settings.sprites),
            .isSpriteTinted = Attribute(tag, " tint=") == "1"};
}
