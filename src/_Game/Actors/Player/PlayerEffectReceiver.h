#pragma once

#include "_Game/Actors/Player/EffectReceiver.h"

class Player;
class Weapon;
class WeaponData;

/// The one door through which upgrades reach the player beside it. It hands each to the wielder, the pawn and every
/// weapon, also those stored later; an effect takes hold only on the kinds of target that it is made for.
class PlayerEffectReceiver final : public EffectReceiver {
public:
    static void Describe(TypeBuilder<PlayerEffectReceiver>& type);

    /// Resets, and receives the starting effects, which bring the starting weapons.
    void Initialize();
    /// Takes every effect off the wielder, the pawn and the weapons.
    void Reset();

    void Receive(Ref<EffectData> effectData) override;
    bool CanReceive(Ref<EffectData> effectData) override;

private:
    void OnCreate() override;
    void CheckStartingWeapon() const;

    void OnWeaponStored(Weapon& weapon, WeaponData&);
    void Remember(Ref<EffectData> effectData);

    std::vector<Ref<EffectData>> _startingEffects;
    Ref<Player> _player;
};
