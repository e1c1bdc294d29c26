/*
 * Exposes a spawner's draw weight and kind to content, and places a plain spawner at its own
 * transform.
 */
#include "_Game/Levels/Waves/MobSpawner.h"

#include "Engine/Engine.h"

REGISTER_TYPE(MobSpawner);

void MobSpawner::Describe(TypeBuilder<MobSpawner>& type)
{
    type.Field("_chance", &MobSpawner::_chance).With(Range{0, 100, true});
    type.Field("_type", &MobSpawner::_type);
}

Vec3 MobSpawner::GetPosition() const
{
    return GetTransform().Position();
}
