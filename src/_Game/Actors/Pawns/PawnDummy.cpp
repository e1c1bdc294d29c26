/*
 * Sets up the base pawn before starting a life of its own, and takes its effect bars down once the
 * base has cleared the effects.
 */
#include "_Game/Actors/Pawns/PawnDummy.h"

#include "Engine/Engine.h"
#include "_Game/Hud/Floating/FloaEffect.h"

REGISTER_TYPE(PawnDummy);

void PawnDummy::OnCreate()
{
    Pawn::OnCreate();
    Initialize();
    if (const auto bars = FloaEffect::Instance())
        bars->Show(GetEffectHandler());
}

void PawnDummy::OnDisable()
{
    Pawn::OnDisable();
    if (const auto bars = FloaEffect::Instance())
        bars->Hide(GetEffectHandler());
}
