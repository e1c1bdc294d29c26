/*
 * Hands each received effect to the weapon handler, the pawn and the stored weapons, and keeps a
 * list of what was received so that a weapon stored later can catch up. `OnCreate` finds the
 * player and subscribes to its handler; it has to come before the rest, which use `_player`
 * unchecked. `Initialize` then clears everything and sends the starting effects down the same path
 * as later ones.
 */
#include "_Game/Actors/Player/PlayerEffectReceiver.h"

#include "Engine/Engine.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Actors/Player/Player.h"
#include "_Game/Weapons/Data/WeaponData.h"
#include "_Game/Weapons/Effects/EffectData.h"
#include "_Game/Weapons/Effects/Kinds/Wielder/WeaponEquipEffect.h"
#include "_Game/Weapons/Runtime/WeaponHandler.h"

#include <algorithm>

REGISTER_TYPE(PlayerEffectReceiver);

void PlayerEffectReceiver::Describe(TypeBuilder<PlayerEffectReceiver>& type)
{
    type.Field("_startingEffects", &PlayerEffectReceiver::_startingEffects).With(Required{});
    type.Check(&PlayerEffectReceiver::CheckStartingWeapon);
}

// Without a weapon the player can neither fire nor end a level, and every part of the HUD that shows one fails. Only a
// weapon of the first tier is taken by a wielder that carries none.
void PlayerEffectReceiver::CheckStartingWeapon() const
{
    const auto equipsAFirstWeapon = [](const Ref<EffectData>& effect) {
        const auto equip = effect.As<WeaponEquipEffect>();
        return equip && equip->Weapon() && equip->Weapon()->Tier == 0;
    };
    if (std::ranges::none_of(_startingEffects, equipsAFirstWeapon)) {
        throw Limits::FieldFault("_startingEffects", "must give the player a weapon to start with: a WeaponEquipEffect "
                                                     "whose Weapon has Tier 0, such as Effects/Weapons/Pistol1");
    }
}

void PlayerEffectReceiver::OnCreate()
{
    _player = GetComponent<Player>();
    if (_player)
        _player->GetWeaponHandler().Stored.Add(this, &PlayerEffectReceiver::OnWeaponStored);
    else
        Destroy(this);
}

void PlayerEffectReceiver::Initialize()
{
    Reset();
    for (const Ref<EffectData>& effect : _startingEffects)
        Receive(effect);
}

void PlayerEffectReceiver::Reset()
{
    WeaponHandler& wielder = _player->GetWeaponHandler();
    // The list goes too, or the next weapon stored would be given effects that the others have
    // just lost.
    _activeEffects.clear();
    wielder.GetEffectHandler().Clear();
    _player->GetPawn().GetEffectHandler().Clear();
    for (const auto& weapon : wielder.Inventory())
        weapon->GetEffectHandler().Clear();
}

bool PlayerEffectReceiver::CanReceive(Ref<EffectData> effectData)
{
    const auto accepts = [effectData](auto& target) { return target.GetEffectHandler().CanCreate(target, effectData); };
    WeaponHandler& wielder = _player->GetWeaponHandler();
    // One willing target is enough, so an effect made only for weapons passes as soon as a single
    // stored weapon takes it.
    return accepts(wielder) || accepts(_player->GetPawn()) ||
           std::ranges::any_of(wielder.Inventory(), [&](const auto& weapon) { return accepts(*weapon); });
}

void PlayerEffectReceiver::Receive(Ref<EffectData> effectData)
{
    // A payment, say, is made by whichever container takes it first, and by no other.
    bool isSpent = false;
    const auto giveTo = [&](auto& target) {
        if (!isSpent)
            isSpent = target.GetEffectHandler().Add(target, effectData) && effectData->AppliesOnce();
    };

    WeaponHandler& wielder = _player->GetWeaponHandler();
    giveTo(wielder);
    giveTo(_player->GetPawn());
    // The copy is taken after the wielder's turn, so it includes a weapon that the effect has just
    // brought, and it stays whole if an `Add` changes the inventory.
    for (const auto& weapon : std::vector(wielder.Inventory())) {
        if (weapon->IsInitialized())
            giveTo(*weapon);
    }

    // Remembered only after the hand-out. If the effect stores a weapon on its way,
    // `OnWeaponStored` doesn't find it in the list yet, and the weapon gets it once, from the loop
    // above.
    Remember(effectData);
    InvokeAdded(effectData);
}

void PlayerEffectReceiver::Remember(Ref<EffectData> effectData)
{
    // Of effects with one name, receiving tier 2 drops a held tier 1 or 2 but leaves a held tier 3
    // in the list.
    std::erase_if(_activeEffects, [effectData](const Ref<EffectData>& held) {
        return held->DisplayName() == effectData->DisplayName() && held->Tier() <= effectData->Tier();
    });
    _activeEffects.insert(_activeEffects.begin(), effectData);
}

void PlayerEffectReceiver::OnWeaponStored(Weapon& weapon, WeaponData&)
{
    // Effects that apply once are skipped: they had their turn when they were received, and a new
    // weapon must not set them off again.
    for (const Ref<EffectData>& effect : std::vector(_activeEffects)) {
        if (weapon.IsInitialized() && !effect->AppliesOnce())
            weapon.GetEffectHandler().Add(weapon, effect);
    }
}
