#pragma once

#include "_Game/Weapons/Effects/Effect.h"

/// The base of a kind's asset class: it takes targets that are a `T`, and no others.
template <class T>
class EffectKind : public EffectData {
public:
    bool IsTargetCompatible(const Owner& target) const override { return dynamic_cast<const T*>(&target) != nullptr; }

    bool CanCreate(const EffectHandlerBase& handler, Owner& target) const override
    {
        T* typed = dynamic_cast<T*>(&target);
        return typed && Admits(handler, *typed);
    }

    std::shared_ptr<EffectBase> TryCreate(Owner& target) final
    {
        T* typed = dynamic_cast<T*>(&target);
        if (!typed)
            return nullptr;
        const std::shared_ptr<EffectBase> effect = CreateInstance(*typed);
        effect->Apply();
        return effect;
    }

private:
    /// What the kind asks of a target beyond its type.
    virtual bool Admits(const EffectHandlerBase& /*handler*/, T& /*target*/) const { return true; }
    virtual std::shared_ptr<Effect<T>> CreateInstance(T& target) = 0;
};

/// The base of a kind's nested `Instance`, which reads its numbers from the kind's asset.
template <class Kind, class T>
class EffectInstance : public Effect<T> {
public:
    EffectInstance(Kind& data, T& target) : Effect<T>(data, target) {}

protected:
    Kind& Data() const { return static_cast<Kind&>(*this->BaseData()); }
};
