/*
 * Shows one running effect as an icon that drains. Link sets the sprites and the tier once, and
 * from then on each update copies the effect's progress into the fill of the foreground, until the
 * effect is no longer active and the view switches its own object off.
 */
#include "_Game/Hud/Floating/ActiveEffectView.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "_Game/Weapons/Effects/Effect.h"

REGISTER_TYPE(ActiveEffectView);

void ActiveEffectView::Describe(TypeBuilder<ActiveEffectView>& type)
{
    type.Field("_foreground", &ActiveEffectView::_foreground).With(Required{});
    type.Field("_background", &ActiveEffectView::_background).With(Optional{});
    type.Field("_text", &ActiveEffectView::_text).With(Required{});
}

void ActiveEffectView::Link(EffectBase& effect)
{
    _linkedEffect = effect;
    // An effect without an icon leaves the sprites as they are.
    if (effect.Icon()) {
        _foreground->SetSprite(effect.Icon());
        if (_background)
            _background->SetSprite(effect.Icon());
    }
    _text->SetText(std::to_string(effect.Tier() + 1));
    UpdateView();
}

void ActiveEffectView::UpdateView()
{
    // With no linked effect the fill stays as it is.
    if (_foreground && _linkedEffect)
        _foreground->SetFillAmount(_linkedEffect->Progression());
}

void ActiveEffectView::OnUpdate()
{
    if (_linkedEffect && !_linkedEffect->IsActive())
        GetSceneObject().SetActive(false);
    else
        UpdateView();
}
