#include "Engine/UI/Layout/LayoutElement.h"

#include "Engine/UI/RectTransform.h"

REGISTER_TYPE(LayoutElement);

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Requires<RectTransform>();
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    type.Field("minSize", &LayoutElement::minSize).With(RectTransform::Sizes);
    type.Field("preferredSize", &LayoutElement::preferredSize).With(Ranges::Position);
    type.Field("flexible", &LayoutElement::flexible).With(Range::AtLeast(0));
}
