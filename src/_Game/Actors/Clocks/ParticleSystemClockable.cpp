/*
 * Gathers the particle systems under its object once, in `OnCreate`, and passes playing, stopping
 * and speed on to that list. A timed speed change reaches `ApplySpeed` through a tween, an
 * immediate one calls it directly. Both first kill the running tween, which would otherwise
 * overwrite the new speed at its next step.
 */
#include "_Game/Actors/Clocks/ParticleSystemClockable.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Tween/Tweens.h"
#include "_Game/Boot/Utilities/Utilities.h"

REGISTER_TYPE(ParticleSystemClockable);

void ParticleSystemClockable::Describe(TypeBuilder<ParticleSystemClockable>& type)
{
    type.Field("_currentSpeed", &ParticleSystemClockable::_currentSpeed).With(Ranges::Rate);
    type.Method("Play", &ParticleSystemClockable::Play);
    type.Method("Replay", &ParticleSystemClockable::Replay);
    type.Method("Stop", &ParticleSystemClockable::Stop);
}

void ParticleSystemClockable::OnCreate()
{
    _particleSystems = GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystemClockable::Play()
{
    Utilities::Play(_particleSystems);
}

void ParticleSystemClockable::Replay()
{
    Utilities::Replay(_particleSystems);
}

void ParticleSystemClockable::Stop()
{
    Utilities::Stop(_particleSystems);
}

void ParticleSystemClockable::SetClockSpeed(float speed, float duration)
{
    _speedTweener.Kill();
    _speedTweener = Tweens::Value(this, _currentSpeed, speed, duration, &ParticleSystemClockable::ApplySpeed);
}

void ParticleSystemClockable::SetClockSpeed(float speed)
{
    _speedTweener.Kill();
    ApplySpeed(speed);
}

void ParticleSystemClockable::ApplySpeed(float speed)
{
    // Kept so that the next tween starts from the speed reached: one that is cut off at 0.6 on its
    // way to 0.2 is followed by one from 0.6.
    _currentSpeed = speed;
    for (const Ref<ParticleSystem> particles : _particleSystems) {
        if (particles)
            particles->SetSimulationSpeed(speed);
    }
}
