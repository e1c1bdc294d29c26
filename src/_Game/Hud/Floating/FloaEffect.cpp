/*
 * Hands out rows of effect icons and moves them with their containers. Show takes a row from the
 * cluster, links it and places it; each late update then calls Tick on rows that have icons to
 * place or have lost their container. Release is the way back, reached through Hide or from Tick.
 */
#include "_Game/Hud/Floating/FloaEffect.h"

#include "_Game/Hud/Floating/EffectHandlerView.h"
#include "_Game/Hud/Floating/FloatingAnchor.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

REGISTER_TYPE(FloaEffect);

void FloaEffect::Describe(TypeBuilder<FloaEffect>& type)
{
    type.Base<Singleton>();
    type.Field("_template", &FloaEffect::_template).With(Required{});
}

void FloaEffect::OnCreate()
{
    Singleton::OnCreate();
    _views = Cluster<EffectHandlerView>(_template, GetTransform());
}

void FloaEffect::OnLateUpdate()
{
    // From the back, since a tick may take its row off the list.
    for (int i = _views.Count() - 1; i >= 0; --i) {
        // Every mob has a row and few have an icon. To place the rest would work out the pose of the whole horde.
        EffectHandlerView& view = *_views.TryGet(i);
        // A row without a container passes even with no icons, since Tick is what releases it.
        if (view.HasIcons() || !view.GetEffectHandler())
            Tick(view);
    }
}

Ref<EffectHandlerView> FloaEffect::Show(Ref<EffectHandlerBase> effectHandler)
{
    if (!effectHandler)
        return {};
    const Ref<EffectHandlerView> view = Get();
    // A reused row may still carry icons of its former container, because unlinking leaves them in
    // place.
    view->Clear();
    view->Link(*effectHandler);
    // Places the row at once instead of leaving it at its old spot until the next late update.
    Tick(*view);
    return view;
}

bool FloaEffect::Hide(Ref<EffectHandlerBase> effectHandler)
{
    const Ref<EffectHandlerView> view = TryGetPawnHealthView(effectHandler);
    return view && Release(*view);
}

Ref<EffectHandlerView> FloaEffect::TryGetPawnHealthView(Ref<EffectHandlerBase> effectHandler) const
{
    for (const Ref<EffectHandlerView> view : _views.Instances()) {
        if (view && view->GetEffectHandler() == effectHandler)
            return view;
    }
    return {};
}

Ref<EffectHandlerView> FloaEffect::Get()
{
    return _views.Get();
}

bool FloaEffect::Release(EffectHandlerView& view)
{
    // Unsubscribes before the row is recycled, or its old container would go on adding icons to a
    // free row.
    view.UnLink();
    view.Move(Floating::ParkingPoint);
    return _views.Recycle(view);
}

void FloaEffect::Tick(EffectHandlerView& view)
{
    // When the point cannot be projected, the row stays where it last was.
    if (!view.GetEffectHandler())
        Release(view);
    else if (const auto point = Floating::TryProject(view.GetEffectHandler()->Position() + view.WorldOffset()))
        view.Move(*point);
}
