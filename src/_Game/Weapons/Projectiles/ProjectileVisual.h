#pragma once

#include "Engine/Scene/Component.h"

class ParticleSystem;
class Projectile;

/// The root of a template that a projectile wears.
class ProjectileVisual : public Component {
public:
    static void Describe(TypeBuilder<ProjectileVisual>& type);

    /// Two visuals with the same id count as the same look.
    const std::string& Id() const { return _id; }

    /// Starts its particles. With no projectile above it, it destroys itself.
    virtual void Initialize();

    /// Clears its particles.
    void Reset();
    void PlayEffects();
    void StopEffects();

private:
    std::string _id;
    Ref<Projectile> _projectile;
    std::vector<Ref<ParticleSystem>> _particles;
};

/// A look that shows one of several meshes, picked at random: the boss's rock.
class BruteProjectileVisual final : public ProjectileVisual {
public:
    static void Describe(TypeBuilder<BruteProjectileVisual>& type);

    void Initialize() override;

private:
    std::vector<Ref<SceneObject>> _meshes;
};
