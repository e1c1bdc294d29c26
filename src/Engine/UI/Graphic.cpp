#include "Engine/UI/Graphic.h"

REGISTER_TYPE(Graphic);

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Requires<RectTransform>();
    type.Field("color", &Graphic::_color);
    type.Field("raycastTarget", &Graphic::_raycastTarget);
}
