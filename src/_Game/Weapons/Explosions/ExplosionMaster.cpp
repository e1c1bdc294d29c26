/*
 * Deals the damage of a blast to the pawns within its range, then shows and sounds it. OnCreate
 * builds particle pools by explosion type from _items; SpawnExplosionParticles takes a system from
 * the pool of its type, and RecycleWhenOver returns it once it has stopped playing.
 */
#include "_Game/Weapons/Explosions/ExplosionMaster.h"

#include "PlinkardTools/AudioManager/AudioData.h"
#include "PlinkardTools/Core/Extensions/VectorX.h"
#include "_Game/Actors/Pawns/Pawn.h"
#include "_Game/Analytics/AnalyticMaster.h"

using namespace PlinkardTools::Core::Extensions::VectorX;

REGISTER_TYPE(ExplosionMaster);

namespace {

// A range of 4 gives a scale of 2.
constexpr float ScalePerUnitOfRange = 0.5f;

} // namespace

void ExplosionMaster::ExplosionItem::Describe(TypeBuilder<ExplosionItem>& type)
{
    type.Field("Type", &ExplosionItem::Type);
    type.Field("Template", &ExplosionItem::Template).With(Required{});
    type.Field("Sound", &ExplosionItem::Sound).With(Optional{});
}

void ExplosionMaster::Describe(TypeBuilder<ExplosionMaster>& type)
{
    type.Base<Singleton>();
    type.Field("_items", &ExplosionMaster::_items).With(Optional{});
}

void ExplosionMaster::OnCreate()
{
    Singleton::OnCreate();
    for (const ExplosionItem& item : _items) {
        // A type keeps the pool of its first entry. A second entry ends the loop, so the items
        // after it get no pool.
        if (!_clusters.try_emplace(item.Type, item.Template, GetTransform()).second) {
            Log::Error("Explosion of Type {} is listed twice in Explosion Master", EnumName(item.Type));
            return;
        }
    }
}

std::vector<Ref<Pawn>> ExplosionMaster::Explosion(ExplosionType type, Vec3 position, float range, float damage,
                                                  int faction)
{
    std::vector<Ref<Pawn>> victims = Pawn::Circle(ToVector2XZ(position), range, faction);
    for (const Ref<Pawn> victim : victims) {
        // The pawn whose death this is, or one that a blast further down the chain has killed meanwhile.
        if (victim->ZeroHealth())
            continue;
        const Vec2 direction = ToVector2XZ(Normalized(victim->WorldPosition() - position));
        AnalyticMaster::TriggerAndRegisterKill(
            Damage({}, victim, damage, false, DamageLibrary::DamageType::RAW, direction), "explosion");
    }
    SpawnExplosionParticles(type, position, range * ScalePerUnitOfRange);
    // The list also holds the pawns passed over above for having no health left.
    return victims;
}

void ExplosionMaster::SpawnExplosionParticles(ExplosionType type, Vec3 position, float scale)
{
    const auto pool = _clusters.find(type);
    if (pool == _clusters.end()) {
        Log::Warning("Explosion of Type {} is not found in Explosion Master", EnumName(type));
        return;
    }
    const Ref<ParticleSystem> particles = pool->second.Get();
    // A recycled system may still have the scale and position of its last blast, so both are set
    // every time.
    particles->GetTransform().SetLocalScale(Vec3(scale));
    particles->GetTransform().SetPosition(position);
    particles->Play();
    // Play comes first, because the routine recycles the system as soon as it finds it not
    // playing.
    StartRoutine(RecycleWhenOver(type, particles));

    // The pools were built from _items, so a type that has a pool is found here.
    if (const auto sound = std::ranges::find(_items, type, &ExplosionItem::Type)->Sound)
        sound->Play();
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
Routine ExplosionMaster::RecycleWhenOver(ExplosionType type, Ref<ParticleSystem> particles)
{
    while (particles && particles->IsPlaying())
        co_await NextFrame{};
    _clusters.at(type).Recycle(particles);
}
