/*
 * Keeps the active effects of one owner and carries each from admission to removal. `AddTo`
 * creates an effect already applied, `Hold` stores it at the front and announces it, `Update` ages
 * it, and `Remove` undoes and drops it. Lookups walk from the front, so the newest match wins.
 * Additions, removals and expiries raise the untyped event first, then the typed one.
 */
#include "_Game/Weapons/Effects/EffectHandler.h"

namespace {

bool HasTier(const EffectBase& effect, int tier)
{
    return tier < 0 || effect.Tier() == tier;
}

} // namespace

std::vector<Ref<EffectData>> EffectHandlerBase::Datas() const
{
    std::vector<Ref<EffectData>> datas;
    for (const auto& effect : _effects)
        datas.push_back(effect->BaseData());
    return datas;
}

std::shared_ptr<EffectBase> EffectHandlerBase::TryGet(std::string_view effectName, int tier) const
{
    for (const auto& effect : _effects) {
        if (effect->Name() == effectName && HasTier(*effect, tier))
            return effect;
    }
    return nullptr;
}

std::shared_ptr<EffectBase> EffectHandlerBase::TryGet(EffectLibrary::EffectType type, int tier) const
{
    for (const auto& effect : _effects) {
        if (effect->BaseData()->GetEffectType() == type && HasTier(*effect, tier))
            return effect;
    }
    return nullptr;
}

bool EffectHandlerBase::CanCreateOn(Owner& target, Ref<EffectData> effectData) const
{
    if (!effectData || !effectData->IsTargetCompatible(target) || !effectData->HasPrevious(*this) ||
        !effectData->CanCreate(*this, target))
        return false;
    // A first tier needs none below it, so without this it would be offered again over a higher one, and replace it.
    const auto held = TryGet(effectData->DisplayName());
    // With tier 2 held, tier 3 passes here and tiers 0 to 2 fail, unless the new effect is
    // stackable.
    return !held || held->Tier() < effectData->Tier() || effectData->Stackable();
}

bool EffectHandlerBase::AddTo(Owner& target, Ref<EffectData> effectData)
{
    if (!effectData || !effectData->CanCreate(*this, target))
        return false;
    if (effectData->Consumable())
        return effectData->TryCreate(target) != nullptr;

    std::shared_ptr<EffectBase> otherTier;
    if (!effectData->Stackable()) {
        if (Refresh(*effectData))
            return true;
        // `Refresh` has just ruled out the same tier, so whatever this finds is another one,
        // higher or lower.
        otherTier = TryGet(effectData->DisplayName());
    }

    const auto effect = effectData->TryCreate(target);
    if (!effect)
        return false;
    // The old tier goes only once the new one is applied, so a failed creation leaves it in place.
    // Passing the successor lets `UnApply` spare what both tiers share.
    Remove(otherTier, effectData);
    Hold(effect);
    return true;
}

bool EffectHandlerBase::Hold(std::shared_ptr<EffectBase> effect)
{
    if (!effect || !CanHold(*effect))
        return false;
    if (!effect->Stackable() && Refresh(*effect->BaseData()))
        return true;
    _effects.insert(_effects.begin(), effect);
    Added.Raise(*effect);
    RaiseTyped(Change::Added, *effect);
    return true;
}

bool EffectHandlerBase::Refresh(const EffectData& effectData)
{
    const auto held = TryGet(effectData.DisplayName(), effectData.Tier());
    if (held)
        held->Reset();
    return held != nullptr;
}

void EffectHandlerBase::Update()
{
    // By position, since a tick may add effects, or kill the owner and so clear them all.
    for (std::size_t i = _effects.size(); i-- > 0;) {
        if (i >= _effects.size())
            continue;
        // This shared copy keeps the effect alive even if its own tick drops it from the list.
        const auto effect = _effects[i];
        effect->Update();
        if (effect->IsActive())
            continue;
        // An effect that ran out has already undone itself in its `Update`, so this call drops it
        // from the list and raises the events.
        Remove(effect);
        Expired.Raise(*effect);
        RaiseTyped(Change::Expired, *effect);
    }
}

void EffectHandlerBase::Remove(std::shared_ptr<EffectBase> effect, Ref<EffectData> successor)
{
    if (!effect)
        return;
    effect->Remove(successor);
    if (std::erase(_effects, effect) > 0)
        Removed.Raise(*effect);
    RaiseTyped(Change::Removed, *effect);
}

void EffectHandlerBase::Clear()
{
    // Walks a copy, because `Remove` erases from `_effects` and would invalidate the loop's
    // iterators.
    for (const auto& effect : std::vector(_effects))
        Remove(effect);
    _effects.clear();
    Cleared.Raise();
}
