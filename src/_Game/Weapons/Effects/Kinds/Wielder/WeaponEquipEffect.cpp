/*
 * Puts a weapon into the wielder's inventory and equips it, whether new or as an upgrade. Admits
 * lets through only the next tier of what is carried, and TryApply adds the weapon and brings the
 * old one's effects over. CheckTier keeps the effect's tier equal to the weapon's, so that the
 * steps of Admits and the comparison in TryGetStatChange follow the same ladder.
 */
#include "_Game/Weapons/Effects/Kinds/Wielder/WeaponEquipEffect.h"

#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectHandler.h"

#include <fmt/core.h>

class WeaponEquipEffect::Instance final : public EffectInstance<WeaponEquipEffect, WeaponHandler> {
public:
    using EffectInstance::EffectInstance;

private:
    bool TryApply(WeaponHandler& target) override
    {
        const WeaponEquipEffect& data = Data();
        std::vector<Ref<EffectData>> inherited;
        // Read before the new weapon is added, because the lookup goes by name and could then find
        // the new one.
        if (const auto old = target.TryGetWeaponFromInventoryByName(data._weapon->DisplayName()))
            inherited = old->GetEffectHandler().Datas();

        const auto weapon = target.TryAddWeaponInInventory(data._weapon);
        for (const Ref<EffectData> effect : data._effects)
            weapon->GetEffectHandler().Add(*weapon, effect);
        // The list is empty when the wielder had no such weapon, and this loop then adds nothing.
        for (const Ref<EffectData> effect : inherited)
            weapon->GetEffectHandler().AddOverFirstTier(*weapon, *effect);
        target.Equip(data._weapon);
        return true;
    }
};

REGISTER_TYPE(WeaponEquipEffect);

void WeaponEquipEffect::Describe(TypeBuilder<WeaponEquipEffect>& type)
{
    type.Base<EffectData>();
    type.Field("Weapon", &WeaponEquipEffect::_weapon).With(Required{});
    type.Field("Effects", &WeaponEquipEffect::_effects).With(Optional{});
    type.Check(&WeaponEquipEffect::CheckCarried);
    type.Check(&WeaponEquipEffect::CheckTier);
}

std::shared_ptr<Effect<WeaponHandler>> WeaponEquipEffect::CreateInstance(WeaponHandler& target)
{
    return std::make_shared<Instance>(*this, target);
}

bool WeaponEquipEffect::Admits(const EffectHandlerBase&, WeaponHandler& target) const
{
    const auto carried = target.TryGetWeaponFromInventoryByName(_weapon->DisplayName());
    // A weapon not yet carried must be of tier 0; with tier 1 carried, only tier 2 passes, so no
    // rung is skipped or repeated.
    return _weapon->Tier == (carried ? carried->Data()->Tier + 1 : 0);
}

std::string WeaponEquipEffect::Print() const
{
    std::string text =
        PrintEffectVerb(_weapon->Tier > 0 ? "Upgrade" : "Equip") + " " + PrintName(_weapon->DisplayName());
    for (const Ref<EffectData> effect : _effects)
        text += "\n" + effect->Print();
    return text;
}

EffectData::StatChanges WeaponEquipEffect::TryGetStatChange() const
{
    const auto previous = PreviousTier().As<WeaponEquipEffect>();
    // Without a previous tier of this kind there is nothing to compare with.
    if (!previous)
        return {};
    // Both values are new minus previous: 12 rounds after 8 give an Ammo of 4.
    return Differences({{"Ammo", static_cast<float>(_weapon->Magazine() - previous->_weapon->Magazine())},
                        {"Damage", _weapon->Damage() - previous->_weapon->Damage()}});
}

void WeaponEquipEffect::CheckCarried() const
{
    // Comparing with an empty Ref counts the gaps; Print would dereference such an entry
    // unchecked.
    if (!_weapon || std::ranges::count(_effects, Ref<EffectData>()) > 0)
        throw std::invalid_argument("It needs a weapon, and no gap among its effects");
}

// The upgrades of a weapon climb two ladders at once: the effect's tier, which decides when the card may be offered,
// and the weapon's, which decides whether the wielder takes it. Where they part, the card is never taken.
void WeaponEquipEffect::CheckTier() const
{
    // A missing weapon is left for CheckCarried to report.
    if (_weapon && _weapon->Tier != Tier()) {
        throw std::invalid_argument(fmt::format("its Tier, {}, must be that of its Weapon, {}, which is {}", Tier(),
                                                Utilities::FileOf(*_weapon), _weapon->Tier));
    }
}
