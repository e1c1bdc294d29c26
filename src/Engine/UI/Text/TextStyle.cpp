#include "Engine/UI/Text/TextStyle.h"

REGISTER_TYPE(TextStyle);

void TextStyle::Describe(TypeBuilder<TextStyle>& type)
{
    type.Field("outlineWidth", &TextStyle::outlineWidth);
    type.Field("outlineColor", &TextStyle::outlineColor);
    type.Field("shadowOffset", &TextStyle::shadowOffset);
    type.Field("shadowColor", &TextStyle::shadowColor);
    type.Field("gradientTop", &TextStyle::gradientTop);
    type.Field("gradientBottom", &TextStyle::gradientBottom);
}
