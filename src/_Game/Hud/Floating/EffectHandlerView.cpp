/*
 * Keeps a row of icons in step with an effect container through its events. Link subscribes to
 * them and UnLink unsubscribes; neither touches the icons already in the row, so a caller that
 * reuses a row calls Clear as well. Effects that the container held before Link get no icon.
 */
#include "_Game/Hud/Floating/EffectHandlerView.h"

#include "Engine/UI/Layout/LayoutGroup.h"
#include "_Game/Hud/Floating/ActiveEffectView.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

REGISTER_TYPE(EffectHandlerView);

void EffectHandlerView::Describe(TypeBuilder<EffectHandlerView>& type)
{
    type.Field("_rectTransform", &EffectHandlerView::_rectTransform).With(Required{});
    type.Field("_layout", &EffectHandlerView::_layout).With(Required{});
    type.Field("_template", &EffectHandlerView::_template).With(Required{});
    type.Field("_screenOffset", &EffectHandlerView::_screenOffset).With(Ranges::Position);
    type.Field("_worldOffset", &EffectHandlerView::_worldOffset).With(Ranges::Position);
}

void EffectHandlerView::OnCreate()
{
    _views = Cluster<ActiveEffectView>(_template, _layout->GetTransform());
}

void EffectHandlerView::Link(EffectHandlerBase& effectHandler)
{
    // A row follows one container at a time; without this, the previous one would go on adding
    // icons here.
    UnLink();
    _effectHandler = effectHandler;
    effectHandler.Added.Add(this, &EffectHandlerView::OnEffectAdded);
    effectHandler.Removed.Add(this, &EffectHandlerView::OnEffectRemoved);
    // An effect that runs out leaves the row in the same way as one that is taken off.
    effectHandler.Expired.Add(this, &EffectHandlerView::OnEffectRemoved);
    effectHandler.Cleared.Add(this, &EffectHandlerView::Clear);
}

void EffectHandlerView::UnLink()
{
    // The member is emptied as it is read, so a second call finds nothing to unsubscribe.
    if (const Ref<EffectHandlerBase> handler = std::exchange(_effectHandler, {})) {
        handler->Added.RemoveAll(this);
        handler->Removed.RemoveAll(this);
        handler->Expired.RemoveAll(this);
        handler->Cleared.RemoveAll(this);
    }
}

void EffectHandlerView::Clear()
{
    _views.Clear();
}

void EffectHandlerView::Move(Vec3 screenPosition)
{
    _rectTransform->SetPosition(screenPosition + _screenOffset);
}

void EffectHandlerView::OnEffectAdded(EffectBase& effect)
{
    if (!effect.Hidden())
        _views.Append()->Link(effect);
}

void EffectHandlerView::OnEffectRemoved(EffectBase& effect)
{
    // Compares addresses, so two effects of the same kind keep separate icons. A hidden effect
    // never got one, and its removal finds no match.
    const auto showsIt = [&](Ref<ActiveEffectView> view) { return view->LinkedEffect() == &effect; };
    if (const auto view = std::ranges::find_if(_views.Instances(), showsIt); view != _views.Instances().end())
        _views.Recycle(*view);
}
