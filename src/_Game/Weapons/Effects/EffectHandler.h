#pragma once

#include "Engine/Core/Math/Vector.h"
#include "_Game/Weapons/Effects/Effect.h"

#include <functional>

/// The active effects of one owner, whatever its type: the face that views hold. Handlers of its events may add and
/// remove effects.
class EffectHandlerBase : public Owner {
public:
    using PositionProvider = std::function<Vec3()>;

    static constexpr int AnyTier = -1;

    /// Newest first. Copy it before a loop that adds or removes.
    const std::vector<std::shared_ptr<EffectBase>>& Effects() const { return _effects; }
    /// A snapshot of their assets, in the same order.
    std::vector<Ref<EffectData>> Datas() const;
    bool IsEmpty() const { return _effects.empty(); }

    /// Where the owner is, for the views drawn over it; the origin without a provider.
    Vec3 Position() const { return _positionProvider ? _positionProvider() : Vec3(0); }
    void SetPositionProvider(PositionProvider provider) { _positionProvider = std::move(provider); }

    /// The newest effect that matches, or null. A negative tier matches any.
    std::shared_ptr<EffectBase> TryGet(std::string_view effectName, int tier = AnyTier) const;
    std::shared_ptr<EffectBase> TryGet(EffectLibrary::EffectType type, int tier = AnyTier) const;

    /// Ages the effects by one step of their clock, oldest first, and lets go of those that have run out.
    void Update();
    /// Undoes the effect and lets go of it.
    void Remove(std::shared_ptr<EffectBase> effect) { Remove(std::move(effect), {}); }
    /// Removes them all, newest first.
    void Clear();

    Event<EffectBase&> Added;
    Event<EffectBase&> Removed;
    /// After `Removed`, for an effect that ran out.
    Event<EffectBase&> Expired;
    Event<> Cleared;

protected:
    enum class Change { Added, Removed, Expired };

    explicit EffectHandlerBase(PositionProvider provider) : _positionProvider(std::move(provider)) {}

    bool AddTo(Owner& target, Ref<EffectData> effectData);
    bool CanCreateOn(Owner& target, Ref<EffectData> effectData) const;
    bool Hold(std::shared_ptr<EffectBase> effect);

private:
    virtual bool CanHold(const EffectBase& effect) const = 0;
    virtual void RaiseTyped(Change change, EffectBase& effect) = 0;

    /// Resets the held effect of that name and tier, and returns whether there is one.
    bool Refresh(const EffectData& effectData);
    void Remove(std::shared_ptr<EffectBase> effect, Ref<EffectData> successor);

    std::vector<std::shared_ptr<EffectBase>> _effects;
    PositionProvider _positionProvider;
};

/// The effect container of a `T`. Every pawn, weapon, wielder and projectile has one as a member.
template <class T>
class EffectHandler final : public EffectHandlerBase {
public:
    explicit EffectHandler(PositionProvider positionProvider = {}) : EffectHandlerBase(std::move(positionProvider)) {}

    /// Applies the effect if its kind admits the target, and returns whether it did. A consumable one is not held and
    /// a stackable one is held beside its like; any other refreshes the same tier of its name, or replaces another.
    bool Add(T& target, Ref<EffectData> effectData) { return AddTo(target, effectData); }
    /// Adds a tier as if it had been climbed to, for the kinds that admit a higher one only over a lower. Fails when
    /// the game library lacks the first.
    bool AddOverFirstTier(T& target, EffectData& effectData)
    {
        if (effectData.Tier() > 0) {
            const Ref<EffectData> first = effectData.FindTier(0);
            if (!first)
                return false;
            Add(target, first);
        }
        return Add(target, effectData);
    }
    /// Holds an effect that is already applied, or refreshes its like.
    bool AddInstance(std::shared_ptr<Effect<T>> effect) { return Hold(std::move(effect)); }

    /// Whether the effect is worth offering: unlike `Add`, it keeps to the tier ladder, and only ever climbs it.
    bool CanCreate(T& target, Ref<EffectData> effectData) const { return CanCreateOn(target, effectData); }

    /// Each is raised right after its untyped twin.
    Event<Effect<T>&> TypeAdded;
    Event<Effect<T>&> TypeRemoved;
    Event<Effect<T>&> TypeExpired;

private:
    bool CanHold(const EffectBase& effect) const override { return dynamic_cast<const Effect<T>*>(&effect) != nullptr; }

    void RaiseTyped(Change change, EffectBase& effect) override
    {
        const auto& event = change == Change::Added ? TypeAdded : change == Change::Removed ? TypeRemoved : TypeExpired;
        if (auto* typed = dynamic_cast<Effect<T>*>(&effect))
            event.Raise(*typed);
    }
};
