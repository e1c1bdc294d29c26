/*
 * Runs the life of one active effect: `Apply` hands the target to the kind's hook, `Update` adds
 * clock time and ticks, and `Remove` undoes the work. Once `_hasEnded` is set, later updates and
 * removals do nothing.
 */
#include "_Game/Weapons/Effects/Effect.h"

#include "Engine/Scene/Instantiate.h"

EffectBase::EffectBase(EffectData& effectData, Owner& target)
    : _target(target), _baseData(effectData), _clock(qelt::Chronos::GetClock(ClockId))
{}

float EffectBase::Progression() const
{
    if (Infinite())
        return 1;
    return IsActive() ? RemainingTime() / _baseData->Duration() : 0;
}

float EffectBase::RemainingTime() const
{
    return std::max(_baseData->Duration() - _elapsedTime, 0.0f);
}

void EffectBase::Apply()
{
    ApplyTo(*_target);
}

void EffectBase::Update()
{
    if (!_target || _hasEnded)
        return;
    const float deltaTime = _clock->DeltaTime();
    _elapsedTime += deltaTime;
    TickOn(*_target, deltaTime);
    // The last step still ticks before the end: with a duration of 5, a step from 4.9 to 5.1
    // ticks, then removes.
    if (!IsActive())
        Remove();
}

void EffectBase::Remove(Ref<EffectData> successor)
{
    // The flag is set before the hook runs, so a removal from within `UnApplyFrom` returns here.
    if (!_target || std::exchange(_hasEnded, true))
        return;
    _successor = successor;
    UnApplyFrom(*_target);
}

bool EffectBase::CreateParticleSystem(Transform& parent)
{
    const Ref<SceneObject> original = _baseData->GetParticleSystem();
    if (!original)
        return false;
    _particleSystem = Instantiate(original, parent);
    _particleSystem->GetTransform().SetLocalPosition(Vec3(0));
    return true;
}

bool EffectBase::DestroyParticleSystem()
{
    if (!_particleSystem)
        return false;
    Destroy(std::exchange(_particleSystem, {}));
    return true;
}
