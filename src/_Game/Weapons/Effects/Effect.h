#pragma once

#include "_Game/Boot/Clocks/Chronos.h"
#include "_Game/Weapons/Effects/EffectData.h"

class Transform;

/// An effect at work on one target, whatever the target's type. It is applied once, ages on the "Effect" clock, so
/// that slow motion stretches it, and is undone once: when it runs out or is removed.
class EffectBase : public Owner, public std::enable_shared_from_this<EffectBase> {
public:
    static constexpr std::string_view ClockId = "Effect";

    Ref<EffectData> BaseData() const { return _baseData; }
    const std::string& Name() const { return _baseData->DisplayName(); }
    int Tier() const { return _baseData->Tier(); }
    Ref<Sprite> Icon() const { return _baseData->Icon(); }
    Color GetColor() const { return {1, 1, 1, 1}; }
    bool Consumable() const { return _baseData->Consumable(); }
    bool Infinite() const { return _baseData->Infinite(); }
    bool Stackable() const { return _baseData->Stackable(); }
    bool Hidden() const { return _baseData->HiddenInMenus(); }

    /// From 1 when fresh to 0 when it has run out; always 1 when infinite.
    float Progression() const;
    bool IsActive() const { return Infinite() || _elapsedTime < _baseData->Duration(); }
    float RemainingTime() const;

    /// For whoever creates it.
    void Apply();
    /// Ages it by one step of its clock, and ticks it.
    void Update();
    /// Makes it fresh again, without applying it again.
    virtual void Reset() { _elapsedTime = 0; }
    /// Undoes it, unless that is done. `successor` is the other tier that has just been applied in its place.
    void Remove(Ref<EffectData> successor = {});

protected:
    EffectBase(EffectData& effectData, Owner& target);

    float ElapsedTime() const { return _elapsedTime; }

    /// For `UnApply`: what the tiers of a kind share, such as a stat's key, must be left to the successor.
    template <class Kind>
    Ref<Kind> Successor() const
    {
        return _successor.As<Kind>();
    }

    /// Both return whether there were any particles.
    bool CreateParticleSystem(Transform& parent);
    bool DestroyParticleSystem();

private:
    virtual void ApplyTo(Owner& target) = 0;
    virtual void TickOn(Owner& target, float deltaTime) = 0;
    virtual void UnApplyFrom(Owner& target) = 0;

    Ref<Owner> _target;
    Ref<EffectData> _baseData;
    Ref<EffectData> _successor;
    Ref<SceneObject> _particleSystem;
    std::shared_ptr<qelt::Chronos::Clock> _clock;
    float _elapsedTime = 0;
    bool _hasEnded = false;
};

/// An active effect on a `T`: a pawn, a weapon, a wielder or a projectile. Its hooks run only while the target exists.
template <class T>
class Effect : public EffectBase {
protected:
    Effect(EffectData& effectData, T& target) : EffectBase(effectData, target) {}

    /// An effect that could not be applied is held all the same, so `UnApply` must bear with that.
    virtual bool TryApply(T& target) = 0;
    virtual void Tick(T& /*target*/, float /*deltaTime*/) {}
    virtual void UnApply(T& /*target*/) {}

private:
    void ApplyTo(Owner& target) final { TryApply(static_cast<T&>(target)); }
    void TickOn(Owner& target, float deltaTime) final { Tick(static_cast<T&>(target), deltaTime); }
    void UnApplyFrom(Owner& target) final { UnApply(static_cast<T&>(target)); }
};
