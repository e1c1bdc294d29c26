#pragma once

#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Toolkit.h"

#include <map>

class Pawn;

/// Resolves explosions, and shows them with pooled particles.
class ExplosionMaster final : public Singleton<ExplosionMaster> {
public:
    /// Chooses the look, and nothing else.
    enum class ExplosionType { DEFAULT, FIRE, POISON, FROST, ELECTRIC, BLEED, BOOMER };

    struct ExplosionItem {
        static void Describe(TypeBuilder<ExplosionItem>& type);

        ExplosionType Type = ExplosionType::DEFAULT;
        /// Drawn for a blast of radius 2.
        Ref<ParticleSystem> Template;
        Ref<AudioData> Sound;
    };

    static void Describe(TypeBuilder<ExplosionMaster>& type);

    /// Deals the full damage to every pawn in range but those of `faction`; -1 spares nobody. Returns them all, the
    /// nearest first. An explosion that a victim sets off is resolved before the next victim is hit.
    std::vector<Ref<Pawn>> Explosion(ExplosionType type, Vec3 position, float range, float damage, int faction);

    /// With their sound. A type that has no item is a warning.
    void SpawnExplosionParticles(ExplosionType type, Vec3 position, float scale);

private:
    void OnCreate() override;

    Routine RecycleWhenOver(ExplosionType type, Ref<ParticleSystem> particles);

    std::vector<ExplosionItem> _items;
    std::map<ExplosionType, Cluster<ParticleSystem>> _clusters;
};
