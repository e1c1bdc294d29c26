/*
 * Folds a group's alpha and touch blocking into the state that graphics inherit; its interactable
 * flag is read by `Control::AcceptsInput` instead.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/Math/Math.h"

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type)
{
    type.Field("alpha", &CanvasGroup::_alpha).With(Ranges::Fraction);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha)
{
    _alpha = Math::Clamp01(alpha);
}

void CanvasGroup::Modify(CanvasState& state, const DrawView& /*view*/) const
{
    // Two nested groups of 0.5 leave 0.25.
    state.tint.a *= _alpha;
    state.blocksRaycasts = state.blocksRaycasts && _blocksRaycasts;
}
