#include "Engine/UI/Layout/ContentSizeFitter.h"

#include "Engine/UI/Layout/Layout.h"

REGISTER_TYPE(ContentSizeFitter);

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type)
{
    type.Requires<RectTransform>();
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::Fit(int axis) const
{
    if (!(axis == 0 ? horizontal : vertical))
        return;
    RectTransform& rect = RectTransform::Of(*this);
    if (const auto size = Layout::PreferredSize(rect, axis))
        rect.SetSize(axis, *size);
}
