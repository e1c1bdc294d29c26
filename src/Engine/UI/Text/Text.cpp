#include "Engine/UI/Text/Text.h"

#include "Engine/UI/Text/TextPainter.h"

REGISTER_TYPE(Text);

namespace {

const TextStyle& PlainStyle()
{
    static Ref<TextStyle> plain;
    if (!plain)
        plain = Asset::Create<TextStyle>("Plain");
    return *plain;
}

/// Canvas units to the em. Larger letters than a phone's screen is high say nothing.
constexpr Range FontSizes{0, 2000};

} // namespace

void Text::Describe(TypeBuilder<Text>& type)
{
    // The base is private, so only this class can turn its members into its own.
    const auto setting = [&type]<class F>(std::string_view name, F TextSettings::*member) {
        return type.Field(name, static_cast<F Text::*>(member));
    };

    type.Base<Graphic>();
    setting("text", &Text::text);
    // Each of the three has a plain one that stands in for it.
    setting("font", &Text::font).With(Optional{});
    setting("sprites", &Text::sprites).With(Optional{});
    setting("fontSize", &Text::fontSize).With(FontSizes);
    setting("minFontSize", &Text::minFontSize).With(FontSizes);
    setting("lineSpacing", &Text::lineSpacing).With(Ranges::Rate);
    setting("alignment", &Text::alignment);
    setting("wrap", &Text::wrap);
    setting("richText", &Text::richText);
    type.Field("style", &Text::_style).With(Optional{});
    // Held within the text.
    type.Field("maxVisibleCharacters", &Text::_maxVisibleCharacters).With(Range::AtLeast(0));
}

Text::Text() : _layout(std::make_unique<TextLayout>())
{
    SetRaycastTarget(false);
}

Text::~Text() = default;

const TextLayout& Text::GetLayout() const
{
    _layout->SetText(*this);
    _layout->Place(GetRectTransform().GetRect());
    return *_layout;
}

std::optional<float> Text::PreferredSize(int axis) const
{
    _layout->SetText(*this);
    return axis == 0 ? _layout->PreferredWidth() : _layout->PreferredHeight(GetRectTransform().Size().x);
}

void Text::Draw(DrawList& list, DrawState state, Color tint) const
{
    if (Alpha() <= 0)
        return;

    const TextLayout& layout = GetLayout();
    const auto count = std::clamp<std::ptrdiff_t>(_maxVisibleCharacters, 0, std::ssize(layout.Characters()));
    const TextPainter painter{.characters = layout.Characters().first(count),
                              .scale = layout.Scale(),
                              .style = _style ? *_style : PlainStyle(),
                              .color = GetColor(),
                              .tint = tint};
    painter.Paint(list, state);
}
