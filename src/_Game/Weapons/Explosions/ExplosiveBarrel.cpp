/*
 * Ties a pawn to an effect that is added at creation and again at each reset. Death only hides the
 * pawn, so a reset can put it back, show it, revive it and arm it once more.
 */
#include "_Game/Weapons/Explosions/ExplosiveBarrel.h"

#include "Engine/Scene/SceneObject.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

REGISTER_TYPE(ExplosiveBarrel);

void ExplosiveBarrel::Describe(TypeBuilder<ExplosiveBarrel>& type)
{
    type.Field("_pawn", &ExplosiveBarrel::_pawn).With(Required{});
    type.Field("_effect", &ExplosiveBarrel::_effect).With(Required{});
}

void ExplosiveBarrel::OnCreate()
{
    // Read before anything can shove the pawn, because each reset returns it here.
    _place = _pawn->GetTransform().LocalPosition();
    _pawn->Initialize();
    Arm();
    _pawn->Died.Add(this, &ExplosiveBarrel::OnDied);
}

void ExplosiveBarrel::Reset()
{
    _pawn->GetTransform().SetLocalPosition(_place);
    _pawn->GetSceneObject().SetActive(true);
    _pawn->Revive();
    Arm();
}

void ExplosiveBarrel::Arm()
{
    _pawn->GetEffectHandler().Add(*_pawn, _effect);
}

void ExplosiveBarrel::OnDied()
{
    _pawn->GetSceneObject().SetActive(false);
}
