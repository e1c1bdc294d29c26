#include "Engine/UI/Text/TextStyle.h"

REGISTER_TYPE(TextStyle);

void TextStyle::Describe(TypeBuilder<TextStyle>& type)
{
    // In ems, and held within what the font's field reaches.
    type.Field("outlineWidth", &TextStyle::outlineWidth).With(Range{0, 1});
    type.Field("outlineColor", &TextStyle::outlineColor);
    // It only moves a copy of the letters.
    type.Field("shadowOffset", &TextStyle::shadowOffset).With(Ranges::Free);
    type.Field("shadowColor", &TextStyle::shadowColor);
    type.Field("gradientTop", &TextStyle::gradientTop);
    type.Field("gradientBottom", &TextStyle::gradientBottom);
}
