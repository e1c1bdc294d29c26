#pragma once

#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Scene/Content/Resources.h"
#include "_Game/Actors/Pawns/Damage.h"
#include "_Game/Actors/Player/PlayerEffectReceiver.h"
#include "_Game/Weapons/Effects/EffectHandler.h"
#include "_Game/support/TestArena.h"

/// The arena, with effects that are written in the test or taken from the game's own.
class EffectTest : public TestArena {
protected:
    /// An asset from the members of its JSON object. Those with no name are tiers of one effect.
    Ref<EffectData> Define(std::string_view members)
    {
        const std::string path = fmt::format("Defined{}", ++_definedCount);
        WriteContent(path + ".asset.json", fmt::format("{{ {} }}", members));
        return Resources::Require<EffectData>(path);
    }

    // These take a path under Effects.
    static Ref<EffectData> Upgrade(std::string_view path)
    {
        return Resources::Require<EffectData>(fmt::format("Effects/{}", path));
    }
    bool IsOffered(std::string_view path) const { return Receiver().CanReceive(Upgrade(path)); }
    void Pick(std::string_view path) const { Receiver().Receive(Upgrade(path)); }

    PlayerEffectReceiver& Receiver() const { return player->GetEffectReceiver(); }
    Weapon& Carried(std::string_view name) const { return *Wielder().TryGetWeaponFromInventoryByName(name); }

    static Pawn& Dummy(Vec2 place, float health = 100) { return *SpawnDummy(place, health); }
    static Mob& Walker(Vec2 place) { return *SpawnMob("Mobs/Walker", place); }
    static bool Afflict(Pawn& pawn, Ref<EffectData> effect) { return pawn.GetEffectHandler().Add(pawn, effect); }

    /// In steps that add up exactly.
    static void Age(float seconds) { RunFrames(static_cast<int>(seconds * 16), 1.0f / 16); }

private:
    int _definedCount = 0;
};
