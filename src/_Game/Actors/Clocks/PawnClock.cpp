/*
 * Passes the clock's rate on to the particle systems, animators and movement that it finds under
 * the pawn.
 */
#include "_Game/Actors/Clocks/PawnClock.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "_Game/Actors/Pawns/PawnMove.h"

REGISTER_TYPE(PawnClock);

void PawnClock::Initialize(std::string_view clockId, std::string_view timerId)
{
    _particleSystems = GetComponentsInChildren<ParticleSystem>();
    _animators = GetComponentsInChildren<Animator>();
    _move = GetComponentInChildren<PawnMove>();
    // Comes last because the base class calls `ApplyRate` at once, and the first rate must find
    // the parts gathered above.
    Clockable::Initialize(clockId, timerId);
}

void PawnClock::ApplyRate(float timeRate)
{
    for (const Ref<ParticleSystem> particles : _particleSystems) {
        if (particles)
            particles->SetSimulationSpeed(timeRate);
    }
    for (const Ref<Animator> animator : _animators) {
        if (animator)
            animator->SetSpeed(timeRate);
    }
    if (_move)
        _move->SetRate(timeRate);
}
