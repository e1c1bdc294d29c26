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

} // namespace

void Text::Describe(TypeBuilder<Text>& type)
{
    // The base is private, so only this class can turn its members into its own.
    const auto setting = [&type]<class F>(std::string_view name, F TextSettings::*member) {
        type.Field(name, static_cast<F Text::*>(member));
    };

    type.Base<Graphic>();
    setting("text", &Text::text);
    setting("font", &Text::font);
    setting("sprites", &Text::sprites);
    setting("fontSize", &Text::fontSize);
    setting("minFontSize", &Text::minFontSize);
    setting("lineSpacing", &Text::lineSpacing);
    setting("alignment", &Text::alignment);
    setting("wrap", &Text::wrap);
    setting("richText", &Text::richText);
    type.Field("style", &Text::_style);
    type.Field("maxVisibleCharacters", &Text::_maxVisibleCharacters);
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
