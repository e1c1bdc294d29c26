#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class EffectData;

/// Whatever upgrades can be offered and given to.
class IEffectReceiver {
public:
    virtual void Receive(Ref<EffectData> effectData) = 0;
    /// Whether receiving it would take effect anywhere.
    virtual bool CanReceive(Ref<EffectData> effectData) = 0;
    /// What it has received, newest first, without the tiers that have been surpassed.
    virtual const std::vector<Ref<EffectData>>& ActiveEffects() const = 0;

    Event<Ref<EffectData>> Added;
    /// The menu that offers upgrades raises these two.
    Event<Ref<EffectData>> Chosen;
    Event<const std::vector<Ref<EffectData>>&> Proposed;

protected:
    ~IEffectReceiver() = default;
};

/// A receiver that is a component, and so can be held by a `Ref`.
class EffectReceiver : public Component, public IEffectReceiver {
public:
    const std::vector<Ref<EffectData>>& ActiveEffects() const override { return _activeEffects; }

    void InvokeAdded(Ref<EffectData> effectData) const { Added.Raise(effectData); }
    void InvokeChosen(Ref<EffectData> effectData) const { Chosen.Raise(effectData); }
    void InvokeProposed(const std::vector<Ref<EffectData>>& effects) const { Proposed.Raise(effects); }

protected:
    std::vector<Ref<EffectData>> _activeEffects;
};
