/*
 * Plays the particles of a look that a projectile wears, and in the derived type also shows one
 * mesh out of a list. `Initialize` expects the visual to be in place under its projectile. A look
 * that is kept for another flight is restarted with `Reset` and then `PlayEffects`.
 */
#include "_Game/Weapons/Projectiles/ProjectileVisual.h"

#include "Engine/Graphics/Effects/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Weapons/Projectiles/Projectile.h"

REGISTER_TYPE(ProjectileVisual);
REGISTER_TYPE(BruteProjectileVisual);

namespace {

void CallOnEach(std::span<const Ref<ParticleSystem>> systems, void (ParticleSystem::*method)())
{
    for (const Ref<ParticleSystem> system : systems) {
        // Empty entries are skipped.
        if (system)
            ((*system).*method)();
    }
}

} // namespace

void ProjectileVisual::Describe(TypeBuilder<ProjectileVisual>& type)
{
    type.Field("_id", &ProjectileVisual::_id);
    type.Field("_particles", &ProjectileVisual::_particles).With(Optional{});
}

void ProjectileVisual::Initialize()
{
    _projectile = GetComponentInParent<Projectile>();
    if (_projectile)
        PlayEffects();
    else
        Destroy(GetSceneObject());
}

void ProjectileVisual::Reset()
{
    CallOnEach(_particles, &ParticleSystem::Clear);
}

void ProjectileVisual::PlayEffects()
{
    CallOnEach(_particles, &ParticleSystem::Play);
}

void ProjectileVisual::StopEffects()
{
    CallOnEach(_particles, &ParticleSystem::Stop);
}

void BruteProjectileVisual::Describe(TypeBuilder<BruteProjectileVisual>& type)
{
    type.Base<ProjectileVisual>();
    type.Field("_meshes", &BruteProjectileVisual::_meshes).With(Optional{});
}

void BruteProjectileVisual::Initialize()
{
    ProjectileVisual::Initialize();
    // All are hidden first, so that one shows after the pick, whichever were active in the
    // template. An empty list shows none.
    for (const Ref<SceneObject> mesh : _meshes)
        mesh->SetActive(false);
    if (!_meshes.empty())
        Utilities::Rand(_meshes)->SetActive(true);
}
