/*
 * Lends pooled health bars to pawns and moves them on every late update to where their pawns
 * appear on the screen. `Show` takes a bar from the cluster, binds it to the pawn and places it.
 * `Hide` finds the bar by its pawn and hands it to `Release`, which unbinds, parks and recycles
 * it.
 */
#include "_Game/Hud/Floating/FloaHealth.h"

#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Hud/Floating/FloatingAnchor.h"
#include "_Game/Hud/Floating/SimplePawnHealthBar.h"

REGISTER_TYPE(FloaHealth);

void FloaHealth::Describe(TypeBuilder<FloaHealth>& type)
{
    type.Base<Singleton>();
    type.Field("_template", &FloaHealth::_template).With(Required{});
}

void FloaHealth::OnCreate()
{
    Singleton::OnCreate();
    _simplePawnHealthBar = Cluster<SimplePawnHealthBar>(_template, GetTransform());
}

void FloaHealth::OnLateUpdate()
{
    for (const Ref<SimplePawnHealthBar> bar : _simplePawnHealthBar.Instances())
        Place(bar);
}

Ref<SimplePawnHealthBar> FloaHealth::Show(Ref<Pawn> pawn)
{
    if (!pawn)
        return {};
    const Ref<SimplePawnHealthBar> bar = Get();
    bar->Initialize(pawn);
    // Placed at once, so that a reused bar doesn't wait at the parking point for the next late
    // update.
    Place(bar);
    return bar;
}

bool FloaHealth::Hide(Ref<Pawn> pawn)
{
    const Ref<SimplePawnHealthBar> bar = TryGetSimplePawnHealthBar(pawn);
    return bar && Release(*bar);
}

Ref<SimplePawnHealthBar> FloaHealth::TryGetSimplePawnHealthBar(Ref<Pawn> pawn) const
{
    for (const Ref<SimplePawnHealthBar> bar : _simplePawnHealthBar.Instances()) {
        if (bar && bar->GetPawn() == pawn)
            return bar;
    }
    return {};
}

Ref<SimplePawnHealthBar> FloaHealth::Get()
{
    return _simplePawnHealthBar.Get();
}

bool FloaHealth::Release(SimplePawnHealthBar& bar)
{
    // Unbinding comes first: `Place` skips a bar without a pawn, so a late update can't pull a
    // parked bar back.
    bar.Release();
    bar.Move(Floating::ParkingPoint);
    return _simplePawnHealthBar.Recycle(bar);
}

void FloaHealth::Place(Ref<SimplePawnHealthBar> bar)
{
    if (!bar || !bar->GetPawn())
        return;
    // With no camera to project through, the bar keeps its last position.
    if (const auto point = Floating::TryProject(bar->GetPawn()->WorldPosition() + bar->WorldOffset()))
        bar->Move(*point);
}
